#pragma once

#include <functional>
#include <map>

#include "engine/promotions.h"
#include "engine/store.h"
#include "standin/server/server.h"

namespace brek::standin {

// Where the platform's store lists a product. An undiscounted twin is only there to be compared with.
enum class product_list { none, packs, flash_sales };

struct shelf_product {
  std::string product_id;
  product_list list{};
  pack_item pack;
  std::string price_text;
  flash_offer_type type{};  // What its amount is.
  int sale = 0;
};

// The store's products, from "store.json", and what a purchase brings.
class store_shelf : public part {
 public:
  explicit store_shelf(server& host);

  const shelf_product* find(std::string_view product_id) const;
  std::optional<int> group_bonus(int group) const;
  int coins_for_level(int start_coins) const;

  // Credits a product that was paid in real money, even when its sale has ended since.
  bool deliver(std::string_view product_id);

  by_name<shelf_product> products;  // By offer key.
  int pay_group = 0;                // The player's.
  // Told of each product sold, whatever it was paid with.
  std::function<void(std::string_view product_id)> on_sold;

 private:
  bool sell_coins(const brek_buy_coins_command& command);

  server& server_;
  std::map<int, int> group_bonuses_;
  int coin_percent_per_level_ = 0;
};

}  // namespace brek::standin
