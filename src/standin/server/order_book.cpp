/*
 * Takes an order through its life in a slot: dealt from the catalogue, perhaps pending at first,
 * then sent or cancelled, and at last replaced by the next. start() takes the goods and occupies
 * the only delivery, update() completes it and refills the slot, and collect() pays and frees the
 * wagon. Requests name an order by its id, which is new at each placing, so the id of a replaced
 * order finds nothing.
 */
#include "standin/server/order_book.h"

#include <algorithm>

#include "standin/server/quest_book.h"

namespace brek::standin {
namespace {

// A cancelled order stays for a moment after its timer has run out, as it would with a real server.
constexpr milliseconds replacement_delay = 1s;

board_order read_order(const content& data, const data_node& source) {
  board_order order{.name = read_translated_text(source["name"]), .customer = source["customer"].text()};
  for (const auto& [type_name, units] : source.members("goods")) {
    const object_type* type = data.find_type(type_name);
    if (!type) units.fail("unknown object type");
    order.goods.push_back({type->info.type_id, units.integer_in(1, 1000)});
  }
  return order;
}

}  // namespace

order_book::order_book(server& host) : server_(host) {
  const data_node file = host.data().bundle().read_json("orders_board.json");
  cancel_delay = file["cancel_delay"].duration();
  delivery_time_ = file["delivery_time"].duration();
  pending_time_ = file["pending_time"].duration();
  for (const auto& source : file.items("orders")) catalogue_.push_back(read_order(host.data(), source));
  if (const auto quest = host.home().file.find("orders_board_quest")) opening_quest_ = quest->integer();
  // Comes after the reading, since dealing needs the catalogue and the opening quest.
  fill_empty_slots();
  host.list_as_paid({"accelerate_order"});
}

int order_book::id_in(int slot) const {
  if (slot < 0 || slot >= board_slot_count) return no_order;
  const auto& order = slots_[static_cast<std::size_t>(slot)];
  return order ? order->id : no_order;
}

std::optional<int> order_book::slot_of(int id) const {
  // Empty slots answer no_order in id_in(), so a search for that id would otherwise find the first
  // of them.
  for (int slot = 0; slot < board_slot_count && id != no_order; ++slot) {
    if (id_in(slot) == id) return slot;
  }
  return {};
}

const board_order* order_book::find(int id) const {
  const auto slot = slot_of(id);
  return slot ? &*slots_[static_cast<std::size_t>(*slot)] : nullptr;
}

// An order that the player may send or cancel.
board_order* order_book::find_open(int id) {
  const auto slot = slot_of(id);
  if (!slot || is_pending(id)) return nullptr;
  board_order& order = *at(*slot);
  return order.started || order.cancel_end || !is_within_level(order) ? nullptr : &order;
}

int order_book::count() const {
  return static_cast<int>(std::ranges::count_if(slots_, [](const auto& order) { return order.has_value(); }));
}

bool order_book::is_pending(int id) const {
  const board_order* order = find(id);
  return order && server_.now() < order->active_from;
}

bool order_book::is_within_level(const board_order& order) const {
  return std::ranges::all_of(order.goods, [this](order_item item) {
    const object_type* type = server_.data().find_type(item.type_id);
    return type && type->info.required_level <= server_.home().level;
  });
}

milliseconds order_book::cancel_time_left(int id) const {
  const board_order* order = find(id);
  // Zero means either that nothing is being cancelled or that the time is up, so
  // accelerate_cancel() looks at cancel_end itself.
  return order && order->cancel_end ? std::max(*order->cancel_end - server_.now(), 0ms) : 0ms;
}

milliseconds order_book::delivery_time_left() const {
  return delivery_ && !delivery_->done ? std::max(delivery_->due - server_.now(), 0ms) : 0ms;
}

// A quarter more than the goods fetch at the market.
order_rewards order_book::rewards_for(const order_items& goods) const {
  int value = 0;
  for (const auto [type_id, units] : goods) {
    if (const object_type* type = server_.data().find_type(type_id))
      value += units * type->info.price_in_coins;
  }
  // For 3 goods of 7 coins the value is 21: 21 + 21 / 4 gives 26 coins, and (21 + 4) / 5 gives 5
  // exp, which is a fifth rounded up.
  return {.coins = value + value / 4, .exp = (value + 4) / 5};
}

bool order_book::start(int id) {
  board_order* order = find_open(id);
  if (!order || delivery_) return false;
  reward_list costs;
  for (const auto [type_id, units] : order->goods) {
    // find_open() has put the order through is_within_level(), which rejects unknown types, so the
    // type is found here.
    costs.push_back({server_.data().find_type(type_id)->info.type_name, -units});
  }
  if (!server_.home().settle(costs)) return false;

  order->started = true;
  // The rewards are fixed now, because the order has left its slot by the time collect() pays
  // them.
  delivery_ = {id, server_.now() + delivery_time_, rewards_for(order->goods)};
  server_.report("orders_board:send");
  return true;
}

bool order_book::cancel(int id) {
  board_order* order = find_open(id);
  // This only marks the order; update() replaces it once cancel_delay and the replacement delay
  // have passed.
  if (order) order->cancel_end = server_.now() + cancel_delay;
  return order != nullptr;
}

bool order_book::accelerate_cancel(int id) {
  const board_order* order = find(id);
  if (!order || !order->cancel_end) return false;
  if (!server_.home().settle({{"gold", -server::speed_up_price(cancel_time_left(id))}})) return false;
  deal(*slot_of(id));
  return true;
}

std::optional<reward_list> order_book::collect() {
  if (!is_delivered()) return {};
  const reward_list rewards{{"coins", delivery_->rewards.coins}, {"exp", delivery_->rewards.exp}};
  server_.home().settle(rewards);
  delivery_.reset();
  return rewards;
}

void order_book::place(int slot, board_order order) {
  // The order is a copy, so the entry in the catalogue keeps no id and can be dealt again.
  order.id = next_id_++;
  at(slot) = std::move(order);
  server_.changed();
}

void order_book::deal(int slot, milliseconds pending_time) {
  at(slot).reset();
  // One round of the catalogue at most. The slot stays empty when no order suits the level, and an
  // empty catalogue never reaches the modulo.
  for (std::size_t tries = catalogue_.size(); tries > 0; --tries) {
    const board_order& next = catalogue_[next_in_catalogue_++ % catalogue_.size()];
    if (!is_within_level(next)) continue;
    place(slot, next);
    // Set after place(), which overwrites the whole slot.
    at(slot)->active_from = server_.now() + pending_time;
    return;
  }
}

// It asks for a little of what the player has most of, so that it can be sent at once.
void order_book::deal_first_order() {
  deal(0);
  if (!at(0)) return;
  int most = 0;
  for (const auto& [type_name, units] : server_.home().stock) {
    const object_info& item = server_.data().find_type(type_name)->info;
    if (item.shed_department == shed_kind::none || item.required_level > server_.home().level) continue;
    if (units <= most) continue;
    most = units;
    // Of 10 units it asks for 3, of 3 for 2, and of a single one for 1. When nothing in stock
    // qualifies, the goods from the catalogue stay.
    at(0)->goods = {{item.type_id, std::clamp(units - 1, 1, 3)}};
  }
}

void order_book::fill_empty_slots() {
  if (opening_quest_) {
    const auto quest = server_.get<quest_book>().find(*opening_quest_).value_or(quest_record{});
    if (quest.active && !at(0)) deal_first_order();
    if (!quest.completed) return;
  }
  // At level 3 this fills slots 0 to 2.
  for (int slot = 0; slot < std::min(server_.home().level, board_slot_count); ++slot) {
    if (!at(slot)) deal(slot);
  }
}

void order_book::complete_delivery() {
  delivery_->done = true;
  ++deliveries_made_;
  // If place() has put another order there in the meantime, the id is no longer found and that
  // order is left alone. The rewards can still be collected.
  if (const auto slot = slot_of(delivery_->order_id)) deal(*slot, pending_time_);
  server_.changed();
}

void order_book::update(milliseconds) {
  if (delivery_ && !delivery_->done && (delivers_at_once || server_.now() >= delivery_->due))
    complete_delivery();
  for (int slot = 0; slot < board_slot_count; ++slot) {
    const auto& order = at(slot);
    if (order && order->cancel_end && server_.now() >= *order->cancel_end + replacement_delay) deal(slot);
  }
  // Repeated on each update, as a new level or the end of the quest may have opened more slots.
  fill_empty_slots();
}

}  // namespace brek::standin
