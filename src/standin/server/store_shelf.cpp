/*
 * Loads products and bonus rates from "store.json" and turns each purchase into one change of the
 * player's home. Products whose amount is gold go through `deliver`, while those whose amount is
 * coins go through the handler that the constructor registers for the buy-coins command. Both look
 * the product up by id, refuse one of the wrong type, and settle before they dispatch `on_sold`,
 * so a purchase that fails to settle is not announced.
 */
#include "standin/server/store_shelf.h"

#include <cmath>

namespace brek::standin {
namespace {

// Rounds to the nearest whole number, halves away from zero: 50 with 15 percent is 57.5 and gives
// 58.
int with_bonus(double amount, int percent) {
  return static_cast<int>(std::lround(amount * (100 + percent) / 100));
}

shelf_product read_product(const content& data, product_list list, const data_node& source) {
  shelf_product product{.product_id = source["id"].text(),
                        .list = list,
                        .price_text = source.text_or("price", ""),
                        .type = source.find("coins") ? flash_offer_type::coins : flash_offer_type::gold,
                        .sale = source.integer_or("sale", 0)};
  product.pack.currency = source["currency"].number();
  // The key that decided the type also holds the amount, so a source with "coins" is never read
  // for "gold".
  product.pack.amount = source[product.type == flash_offer_type::coins ? "coins" : "gold"].number();
  // The count is read only beside an item, and must then be from 1 to 1000.
  if (const auto item = source.find("item")) {
    product.pack.item_id = data.type_named_by(*item).info.type_id;
    product.pack.item_count = source["count"].integer_in(1, 1000);
  }
  return product;
}

}  // namespace

store_shelf::store_shelf(server& host) : server_(host) {
  const auto file = host.data().bundle().read_json("store.json");
  for (const auto& [section, list] : {std::pair{"packs", product_list::packs},
                                      {"flash_sales", product_list::flash_sales},
                                      {"twins", product_list::none}}) {
    for (const auto& [key, source] : file.members(section))
      products.emplace(key, read_product(host.data(), list, source));
  }
  for (const auto& bonus : file.items("group_bonuses"))
    group_bonuses_[bonus["group"].integer()] = bonus["percent"].integer_in(0, 1000);
  pay_group = file.integer_or("pay_group", 0);
  coin_percent_per_level_ = file["coin_percent_per_level"].integer_in(0, 100);
  host.handle_paid<brek_buy_coins_command>(std::bind_front(&store_shelf::sell_coins, this));
}

// Searches by value because the map's keys are offer keys, not product ids. If two offers share an
// id, the first one met is returned. The pointer leads into `products` and is good only as long as
// that entry.
const shelf_product* store_shelf::find(std::string_view product_id) const {
  for (const auto& [key, product] : products) {
    if (product.product_id == product_id) return &product;
  }
  return nullptr;
}

// An empty answer means that the group has no entry, which differs from an entry of 0 percent.
std::optional<int> store_shelf::group_bonus(int group) const {
  const auto entry = group_bonuses_.find(group);
  return entry == group_bonuses_.end() ? std::nullopt : std::optional(entry->second);
}

// Level 1 adds nothing. With 5 percent per level, level 4 adds 15 percent, so 200 coins become
// 230.
int store_shelf::coins_for_level(int start_coins) const {
  return with_bonus(start_coins, coin_percent_per_level_ * (server_.home().level - 1));
}

bool store_shelf::deliver(std::string_view product_id) {
  const shelf_product* product = find(product_id);
  if (!product || product->list == product_list::none || product->type != flash_offer_type::gold)
    return false;
  const pack_item& pack = product->pack;
  // A pack grows by the bonus of the player's group, a flash sale by its own percentage; the two
  // are not combined.
  const int bonus = product->list == product_list::packs ? group_bonus(pay_group).value_or(0) : product->sale;
  reward_list gains{{"gold", with_bonus(pack.amount.value_or(0), bonus)}};
  if (const object_type* item = server_.data().find_type(pack.item_id.value_or(0)))
    gains.push_back({item->info.type_name, pack.item_count.value_or(0)});
  if (!server_.home().settle(gains)) return false;
  dispatch(on_sold, product_id);
  return true;
}

bool store_shelf::sell_coins(const brek_buy_coins_command& command) {
  const shelf_product* product = find(command.product_id);
  // The price in the command must equal the shelf's own, so a command with an outdated price is
  // refused before anything is settled.
  if (!product || product->type != flash_offer_type::coins || product->pack.currency != command.price)
    return false;
  // The level's growth comes first and the sale is applied to its rounded result: 230 coins with a
  // sale of 20 become 276.
  const int coins = coins_for_level(static_cast<int>(product->pack.amount.value_or(0)));
  // A fractional price is rounded up to whole gold, so 4.5 costs 5.
  if (!server_.home().settle({{"gold", -static_cast<int>(std::ceil(command.price))},
                              {"coins", with_bonus(coins, product->sale)}}))
    return false;
  dispatch(on_sold, command.product_id);
  return true;
}

}  // namespace brek::standin
