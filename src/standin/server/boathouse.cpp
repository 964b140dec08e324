/*
 * Runs a trade in a fixed cycle: hire, search, buy, hand over, rest. Each step checks what the
 * earlier ones left in `record`, `bought` and the deadlines, and changes nothing when it refuses.
 * Deadlines are points in server time and run out by themselves, so update has just the awaited
 * quest to watch for.
 */
#include "standin/server/boathouse.h"

#include <algorithm>

#include "standin/server/quest_book.h"

namespace brek::standin {
namespace {

constexpr milliseconds day = 24h;

// Each box is larger than the one before, and cheaper by the unit.
boatman_group roll_box(random_source& random, const object_info& item, int index) {
  // Index 0 holds 1 to 3 units at 140 percent, index 1 holds 4 to 6 at 125, index 2 holds 7 to 9
  // at 110. Five units worth 10 coins each at index 1 cost 5 * 10 * 125 / 100 = 62 coins. Dividing
  // last keeps the rounding loss below one coin, and the lower bound keeps a box from being free.
  const int count = 3 * index + random.between(1, 3);
  const int percent_of_value = 140 - 15 * index;
  return {count, std::max(count * item.price_in_coins * percent_of_value / 100, 1)};
}

}  // namespace

boatman_terms::boatman_terms(const data_node& source)
    : level(source["level"].integer()),
      search_time(source["search_time"].duration()),
      rest_time(source["rest_time"].duration()) {
  for (const auto& option : source.items("hire")) {
    hire.push_back({option["days"].integer_in(1, 365), option["price"].integer_in(0, 10'000)});
    if (const auto promotion = option.find("promotion"))
      hire.back().promotion = promotion->integer_in(1, 10'000);
  }
  if (std::ssize(hire) != hire_option_count) source["hire"].fail("expected three options");
}

boathouse::boathouse(server& host) : terms(host.data().bundle().read_json("boatman.json")), server_(host) {
  // Without the section both members keep their defaults, and update never brings him. A section
  // without a quest means that he is there from the start, with no free day.
  if (const auto section = host.home().file.find("boatman")) {
    if (const auto quest = section->find("quest")) awaited_quest_ = quest->integer();
    has_come_ = !awaited_quest_;
  }
  host.handle_paid<brek_boatman_hire_command>(std::bind_front(&boathouse::hire, this));
  host.handle_paid<brek_boatman_buy_product_command>(std::bind_front(&boathouse::buy, this));
  host.handle<brek_boatman_product_obtained_command>(std::bind_front(&boathouse::hand_over, this));
  host.list_as_paid({"boatman_speed_up"});
}

void boathouse::update(milliseconds) {
  if (has_come_ || !awaited_quest_) return;
  const auto quest = server_.get<quest_book>().find(*awaited_quest_);
  // A completed quest counts too, so he still comes if the quest was finished before this check
  // saw it active.
  if (!quest || !(quest->active || quest->completed)) return;
  has_come_ = true;
  hired_until = server_.now() + day;
  server_.changed();
}

reward_list boathouse::cost_of(int box) const {
  const auto group = record.get_group(box);
  return group ? reward_list{{"coins", -group->price}} : reward_list{};
}

bool boathouse::has_room_for_delivery() const {
  return bought && server_.home().has_room_for(*bought->item, bought->count);
}

bool boathouse::hire(const brek_boatman_hire_command& command) {
  // The command names a number of days, not an option, so a length that is not on offer finds
  // nothing and is refused. A running hire cannot be extended; it has to end first.
  const auto option = std::ranges::find(terms.hire, command.days, &boatman_terms::hire_option::days);
  if (!has_come_ || server_.home().level < terms.level || hire_left() > 0ms || option == terms.hire.end())
    return false;
  if (!server_.home().settle(option->cost())) return false;
  hired_until = server_.now() + command.days * day;
  return true;
}

bool boathouse::search(int type_id) {
  const object_type* type = server_.data().find_type(type_id);
  // The hire is checked here but not in buy or hand_over, so a search begun in time can still be
  // bought and delivered after the hire has ended.
  const bool is_free = hire_left() > 0ms && rest_left() == 0ms && record.search_product_id <= 0 && !bought;
  if (!is_free || !type || type->info.shed_department == shed_kind::none) return false;

  record.search_product_id = type_id;
  // The boxes are rolled when the search starts and stay the same until it is bought or cancelled.
  // Until `found_at` has passed, is_product_found keeps buy from selling them.
  for (int index = 0; auto& group : record.groups) group = roll_box(server_.random(), type->info, index++);
  found_at = server_.now() + terms.search_time;
  return true;
}

bool boathouse::cancel(int type_id) {
  // An id of zero or less stands for no search, so it must not match an idle record.
  if (type_id <= 0 || type_id != record.search_product_id) return false;
  record = {};
  rests_until = server_.now() + terms.rest_time;
  return true;
}

// The delivery takes just the boat's trip out and back.
bool boathouse::buy(const brek_boatman_buy_product_command& command) {
  // Boxes count from 1 in the command and from 0 in the record.
  const int box = command.box_number - 1;
  if (!is_product_found() || box < 0 || box >= goods_box_count) return false;
  const auto group = record.get_group(box);
  if (!group || !server_.home().settle(cost_of(box))) return false;

  // Has to come before the record is cleared, since both the item and the count are read from it.
  bought = {&server_.data().find_type(record.search_product_id)->info, group->count};
  record = {};
  return true;
}

bool boathouse::hand_over(const brek_boatman_product_obtained_command&) {
  // Room is checked first because settle looks at costs alone and would book goods beyond the
  // shed's capacity. After a refusal the delivery stays in `bought` and can be handed over later.
  if (!has_room_for_delivery()) return false;
  server_.home().settle(bought->goods());
  bought.reset();
  rests_until = server_.now() + terms.rest_time;
  return true;
}

bool boathouse::speed_up() {
  if (rest_left() == 0ms || !server_.home().settle({{"gold", -server::speed_up_price(rest_left())}}))
    return false;
  rests_until = server_.now();
  return true;
}

}  // namespace brek::standin
