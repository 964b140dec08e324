#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/single_request.h"
#include "core/ui_utils.h"

namespace brek {

struct goods_count {
  int type_id = 0;
  int count = 0;
};

// What the sheds lack of `wanted`, in the same order.
std::vector<goods_count> missing_goods(services& services, const std::vector<goods_count>& wanted);

struct missing_goods_offer {
  std::vector<goods_count> missing;
  std::string statistics_source;
  std::string default_text = "Buy for Bucks.";

  // The opener is hidden until the box and the purchase are over, and ends when the gold is short.
  bool replaces_opener = true;
  // An item of an unknown type gets an empty cell and an empty statistics entry, rather than none.
  bool lists_unknown_items = false;
  // The price of one unit; the item's `price_in_gold` when it is absent.
  std::function<int(const object_info&)> unit_price;
  // Sent with the command when it is given.
  std::optional<std::string> user_id;
  // While it is under way nothing is offered. An opener that stays on screen, or may open again before the
  // answer, passes the one that it keeps.
  std::shared_ptr<single_request> purchase = std::make_shared<single_request>();

  // Asked when the player accepts; false buys nothing.
  std::function<bool()> still_wanted;
  // Runs after the purchase, unless the opener has ended by then.
  callback on_bought;
};

// Offers to buy the missing goods for gold, in a message box over `opener`.
void propose_buy_for_gold(ui_utils& ui, dialog_window& opener, missing_goods_offer offer);

}  // namespace brek
