/*
 * Keeps at most one order for each kind of visitor, from its creation until it is dealt with or
 * removed. The constructor reads the rules and registers the three command handlers.
 * `expects_visitor` tells when the next one is due by `next_visit`, which `create` and `remove`
 * push back. `orders_counter` starts from the home's file and makes the very first order a special
 * case.
 */
#include "standin/server/visitor_desk.h"

#include <algorithm>

namespace brek::standin {
namespace {

constexpr int first_order_quest = 10017;
constexpr int most_units = 6;
constexpr int usual_worth = 60;  // In coins; the dearer an item is, the fewer are asked for.

}  // namespace

visitor_desk::visitor_desk(server& host) : server_(host), quests_(host.get<quest_book>()) {
  const data_node rules = host.data().bundle().read_json("visitors.json");
  next_visit = host.now() + rules["first_visit"].duration();
  pause_ = rules["pause"].duration();
  for (const auto& [kind, key] : rules.members("lines")) line_keys.emplace(kind, key.text());
  for (const auto& name : rules.items("goods")) goods_.push_back(&host.data().type_named_by(name).info);
  orders_counter = host.home().file.integer_or("visitor_orders", 0);

  host.handle<brek_create_npc_with_order_command>(std::bind_front(&visitor_desk::create, this));
  host.handle<brek_to_deal_with_npc_command>(std::bind_front(&visitor_desk::deal, this));
  host.handle<brek_remove_npc_with_order_command>(std::bind_front(&visitor_desk::remove, this));
}

// The tutorial brings the first visitor itself.
bool visitor_desk::expects_visitor() const {
  if (server_.now() < next_visit) return false;
  const auto lesson = quests_.find(first_order_quest);
  return !lesson || lesson->completed;
}

// The very first order is for what the player has most of, so that its lesson can be finished.
const object_info* visitor_desk::choose_goods() {
  const farm& home = server_.home();
  std::vector<const object_info*> known = goods_;
  // Goods that the player's level does not unlock yet are left out; if none remain, no order can
  // be made.
  std::erase_if(known, [&](const object_info* item) { return item->create_level > home.level; });
  if (known.empty()) return nullptr;
  if (orders_counter > 0) return server_.random().pick(known);
  // Among equal counts the first in the list wins, so a player who owns none of the goods is still
  // given one.
  return std::ranges::max(known, {}, [&](const object_info* item) { return home.count(item->type_name); });
}

bool visitor_desk::create(const npc_command_arguments& command) {
  if (command.room_id != server::room_id || !line_keys.contains(command.kind) ||
      orders.contains(command.kind))
    return false;
  // Must come before the counter is raised, since `choose_goods` reads it to recognize the first
  // order.
  const object_info* item = choose_goods();
  if (!item) return false;

  // At least 1, because the price is a divisor below.
  const int price = std::max(item->price_in_coins, 1);
  // The upper limit falls with the price: 2 units at a price of 25, 6 at a price of 8 (7 cut to
  // `most_units`), and 1 at a price of 100 (0 raised to 1).
  const int units =
      orders_counter == 0 ? 1 : server_.random().between(1, std::clamp(usual_worth / price, 1, most_units));
  // Pays one and a half times the price, rounded down: one unit at 25 brings 37 coins, and then 1
  // + 3 = 4 exp.
  const int coins = units * price * 3 / 2;
  // The goods are negative and the rewards positive, so `deal` can settle the list as it stands.
  orders[command.kind] = {{item->type_name, -units}, {"coins", coins}, {"exp", 1 + coins / 10}};
  ++orders_counter;
  next_visit = server_.now() + pause_;
  return true;
}

bool visitor_desk::deal(const npc_command_arguments& command) {
  const auto order = orders.find(command.kind);
  // The order of these conditions matters: the order is removed only after it has settled, so a
  // player who cannot fulfil it yet keeps it.
  return command.room_id == server::room_id && order != orders.end() &&
         server_.home().settle(order->second) && remove(command);
}

bool visitor_desk::remove(const npc_command_arguments& command) {
  if (command.room_id != server::room_id || orders.erase(command.kind) == 0) return false;
  // Takes the later time, so removing an order never brings the next visit forward.
  next_visit = std::max(next_visit, server_.now() + pause_);
  return true;
}

}  // namespace brek::standin
