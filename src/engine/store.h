#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/callback.h"
#include "engine/time.h"

namespace brek {

struct store_product {
  std::string product_id;
};

// What the platform's store sells.
class store_catalogue {
 public:
  virtual ~store_catalogue() = default;

  virtual std::vector<store_product> get_packs() const = 0;
  virtual std::vector<store_product> get_flash_sales() const = 0;
  // In the player's own currency; empty when the store has none.
  virtual std::string get_price(std::string_view product_id) const = 0;
};

class purchase_manager {
 public:
  virtual ~purchase_manager() = default;

  // Buys for real money. Exactly one of the two runs, on a later frame.
  virtual void purchase(const store_product& product, callback success, callback error) = 0;
};

// Buys a flash sale's coins for gold.
struct brek_buy_coins_command {
  static constexpr std::string_view class_name = "brek_buy_coins_command";

  double price = 0;
  std::string product_id;
  int room_id = 0;
};

// Parameters of `ui_packs_sale_dlg` and `ui_special_offer_dlg`.
struct store_offer_params {
  // The offer came up on the way to the store, which opens when the player turns the offer down.
  static constexpr int on_the_way_to_the_store = 4;

  int opened_place_dlg = 0;
  // The whole length of a packs sale; without it that dialog has no countdown.
  std::optional<seconds> OFFER_DURATION;
};

}  // namespace brek
