/*
 * Runs a station for each farm with a platform, switching between loading and away when
 * process_end is reached. Commands fill boxes, send the train or shorten the wait, and they end in
 * the same arrive and depart that the timetable uses. Boxes are closed through close_box alone,
 * which keeps the help requests in asked in step with the slots. The player's requests are
 * answered by update, while a friend's wait for the player's help_friend.
 */
#include "standin/server/railway.h"

#include <algorithm>

#include "standin/server/people.h"

namespace brek::standin {
namespace {

// The order comes along because it holds the item, quantity and rewards for its slots. Both
// references point into the station's load, so they must not be used after depart replaces it.
struct empty_box {
  const locomotive_order& order;
  locomotive_slot& slot;
};

std::optional<empty_box> find_empty_box(station& place, std::string_view slot_id) {
  for (auto& [wagon, order] : place.load.orders) {
    const auto slot = std::ranges::find(order.slots, slot_id, &locomotive_slot::id);
    if (slot != order.slots.end() && slot->state == slot_state::empty) return empty_box{order, *slot};
  }
  return {};
}

int count_boxes(const station& place, slot_state state) {
  std::ptrdiff_t count = 0;
  for (const auto& [wagon, order] : place.load.orders)
    count += std::ranges::count(order.slots, state, &locomotive_slot::state);
  return static_cast<int>(count);
}

// The same call serves both sides: a box counts as the owner's if the id matches the station's
// owner, and otherwise the helper is noted. Dropping the request here keeps filled boxes out of
// asked.
void close_box(station& place, locomotive_slot& slot, const std::string& filled_by) {
  const bool by_owner = filled_by == place.owner.owner_id;
  slot.state = by_owner ? slot_state::filled_by_owner : slot_state::filled_by_friend;
  if (!by_owner) slot.helper_id = filled_by;
  place.asked.erase(slot.id);
}

// Empty for a key of something else.
std::string_view slot_id_in(std::string_view help_key) {
  return help_key.starts_with(LOCOMOTIVE_HELP_PREFIX) ? help_key.substr(LOCOMOTIVE_HELP_PREFIX.size()) : "";
}

}  // namespace

railway::railway(server& host) : server_(host) {
  const auto timetable = host.data().bundle().read_json("railway.json");
  offer_length = timetable["offer_length"].duration();
  cooldown_time = timetable["cooldown_time"].duration();
  help_delay = timetable["help_delay"].duration();
  // Asking for the home station now puts it on the timetable from the start, if the farm has a
  // platform.
  station_of(host.home());

  host.handle<brek_locomotive_complete_slot_command>(std::bind_front(&railway::complete_slot, this));
  host.handle<brek_help_friend_command_locomotive>(std::bind_front(&railway::help_friend, this));
  host.handle<brek_locomotive_send_train_command>(std::bind_front(&railway::send_train, this));
  host.handle_paid<brek_locomotive_accelerate_train_command>(std::bind_front(&railway::accelerate, this));
}

void railway::update(milliseconds) {
  for (auto& [owner_id, place] : stations_) {
    // A train whose time is up leaves even if it is only partly loaded. No rewards are paid then,
    // since only send_train settles them.
    if (server_.now() >= place.process_end)
      place.state == locomotive_state::away ? arrive(place) : depart(place);
    if (owner_id == server::player_id) answer_requests(place);
  }
}

station* railway::station_of(farm& owner) {
  if (const auto known = stations_.find(owner.owner_id); known != stations_.end()) return &known->second;
  // Nothing is stored for such a farm, so a platform built later is found at the next call.
  if (!owner.first_of_type("platform")) return nullptr;

  const auto wagons = owner.file.find("first_train");
  freight load = wagons ? read_freight(owner.data, 0, *wagons) : roll_freight(owner, 0, server_.random());
  station& place =
      stations_.emplace(owner.owner_id, station{.owner = owner, .load = std::move(load)}).first->second;
  arrive(place);
  return &place;
}

station* railway::loading_station_of(farm& owner) {
  station* place = station_of(owner);
  return place && place->state == locomotive_state::loading ? place : nullptr;
}

void railway::arrive(station& place) {
  place.state = locomotive_state::loading;
  // The meaning of process_end follows the state: the end of the offer while loading, the return
  // of the train while away.
  place.process_end = server_.now() + offer_length;
  if (place.owner.owner_id != server::player_id) start_loading_for_friend(place);
  server_.changed();
}

void railway::depart(station& place) {
  place.state = locomotive_state::away;
  place.process_end = server_.now() + cooldown_time;
  // The trip number goes up before the roll, so the first train is trip 0 and the one after it is
  // trip 1.
  place.load = roll_freight(place.owner, ++place.trip, server_.random());
  // The requests name slots of the load that has just been replaced.
  place.asked.clear();
  server_.changed();
}

// A friend fills the first box of each wagon, and may ask for help with the last.
void railway::start_loading_for_friend(station& place) {
  const person* owner = server_.get<people>().find(place.owner.owner_id);
  for (auto& [wagon, order] : place.load.orders) {
    // The request must come before the box is closed: in a wagon with a single box, first and last
    // are the same, and close_box then removes the request again.
    if (owner && owner->needs_help) place.asked.emplace(order.slots.back().id, place.process_end);
    close_box(place, order.slots.front(), place.owner.owner_id);
  }
}

void railway::answer_requests(station& place) {
  // At most one request is answered in each update; others that are due wait for the next.
  const auto due =
      std::ranges::find_if(place.asked, [this](const auto& each) { return each.second <= server_.now(); });
  if (due == place.asked.end()) return;

  std::vector<std::string> helpers;
  for (const person& each : server_.get<people>().all()) {
    if (each.is_friend && each.is_in_game) helpers.push_back(each.user_id);
  }
  const auto box = find_empty_box(place, due->first);
  if (!box || helpers.empty()) {
    // With nobody to help, the request stays and is tried again after another delay.
    due->second += help_delay;
    return;
  }
  // This erases the entry that due points to, so due must not be used afterwards.
  close_box(place, box->slot, server_.random().pick(helpers));
  server_.changed();
}

bool railway::ask_for_help(std::string_view help_key) {
  station* place = loading_station_of(server_.home());
  if (!place || !find_empty_box(*place, slot_id_in(help_key))) return false;
  // Open requests and boxes already filled by friends count together, so an answered request does
  // not free a place: 2 open and 1 filled make 3 towards the limit.
  if (std::ssize(place->asked) + count_boxes(*place, slot_state::filled_by_friend) >= MAX_HELP_REQUEST_COUNT)
    return false;
  // A second request for the same box answers false and keeps the first one's time.
  return place->asked.emplace(slot_id_in(help_key), server_.now() + help_delay).second;
}

// The player gives the goods and gets the box's reward. Only those who can make the goods may help with them.
bool railway::fill_from_home(station& place, std::string_view slot_id) {
  farm& home = server_.home();
  const auto box = find_empty_box(place, slot_id);
  const object_type* item = box ? server_.data().find_type(box->order.item_id) : nullptr;
  if (!item || (&place.owner != &home && item->info.create_level > home.level)) return false;

  const locomotive_order& order = box->order;
  // Goods and rewards go through in one call, the goods as a negative amount: an order for 10
  // books -10. The box is closed only if the call succeeds.
  if (!home.settle({{item->info.type_name, -order.quantity},
                    {"exp", order.rewards.exp},
                    {"coins", order.rewards.coins}}))
    return false;
  close_box(place, box->slot, home.owner_id);
  return true;
}

bool railway::complete_slot(const brek_locomotive_complete_slot_command& command) {
  station* place = loading_station_of(server_.home());
  return place && fill_from_home(*place, command.slot_id);
}

bool railway::help_friend(const brek_help_friend_command_locomotive& command) {
  const auto known = stations_.find(command.owner_id);
  if (known == stations_.end()) return false;
  station& place = known->second;
  const auto slot_id = slot_id_in(command.help_key);
  // No check for loading is needed, as depart empties asked and a train that is away has no
  // requests.
  if (!place.asked.contains(slot_id) || !fill_from_home(place, slot_id)) return false;

  // The flag goes off with the last request. While it is on, the friend's next train asks for help
  // again in start_loading_for_friend.
  if (person* owner = server_.get<people>().find(command.owner_id)) owner->needs_help = !place.asked.empty();
  return true;
}

bool railway::send_train(const brek_locomotive_send_train_command&) {
  station* place = loading_station_of(server_.home());
  if (!place || count_boxes(*place, slot_state::empty) > 0) return false;
  // The rewards are read and settled before depart, which puts the next train's load in their
  // place.
  const auto [exp, coins, rating] = place->load.rewards;
  server_.home().settle({{"exp", exp}, {"coins", coins}, {"rating", rating}});
  depart(*place);
  return true;
}

bool railway::accelerate(const brek_locomotive_accelerate_train_command&) {
  station* place = station_of(server_.home());
  if (!place || place->state != locomotive_state::away) return false;
  // Each minute begun costs one gold: with 90 s left the price is 2, booked as -2.
  if (!server_.home().settle({{"gold", -server::speed_up_price(place->process_end - server_.now())}}))
    return false;
  // The train gets a full offer_length from now, however early it was called back.
  arrive(*place);
  return true;
}

}  // namespace brek::standin
