/*
 * Raises factories in level by the time they spend working, and enlarges sheds for coins. `update`
 * credits elapsed time to objects with a queue, while `accelerate` sells the missing time for
 * gold; both go through `add_production`, so a level is gained the same way on either path.
 */
#include "standin/server/upgrades.h"

namespace brek::standin {

upgrades::upgrades(server& host) : server_(host) {
  const auto file = host.data().bundle().read_json("upgrades.json");
  for (const auto& factory : file.items("factories")) {
    // Keyed by the type's address, so lookups must use the same type objects that the host's data
    // hands out.
    auto& times = level_times_[&host.data().type_named_by(factory["type"])];
    for (const auto& time : factory.items("levels"))
      times.emplace_back(whole_seconds(time.integer_in(1, 999'999)));
  }
  shed_price_ = file["shed"]["coins"].integer_in(0, 999'999);
  shed_room_ = file["shed"]["room"].integer_in(1, 1000);
  host.handle_paid<brek_crafting_level_accelerate_command>(std::bind_front(&upgrades::accelerate, this));
  host.list_as_paid({"enlarge_shed"});
}

// A level is an index into the times. With two times, levels 0 and 1 can be left, and level 2 is
// the last and gives 0.
milliseconds upgrades::time_to_leave(const object_type& type, std::size_t level) const {
  const auto times = level_times_.find(&type);
  return times != level_times_.end() && level < times->second.size() ? times->second[level] : 0ms;
}

milliseconds upgrades::time_to_next_level(const farm_object& factory) {
  const level_progress& progress = progress_of(factory.id);
  return time_to_leave(*factory.type, progress.level) - progress.produced;
}

bool upgrades::enlarge(shed_kind shed) {
  farm& home = server_.home();
  if (shed == shed_kind::none || !home.settle({{"coins", -shed_price_}})) return false;
  (shed == shed_kind::barn ? home.barn_capacity : home.silo_capacity) += shed_room_;
  return true;
}

void upgrades::update(milliseconds elapsed) {
  for (const farm_object& object : server_.home().objects) {
    if (!object.queue.empty()) add_production(object, elapsed);
  }
}

void upgrades::add_production(const farm_object& factory, milliseconds time) {
  level_progress& progress = progress_of(factory.id);
  // Surplus time carries over, possibly through several levels. With times of 60 s and 100 s, 90 s
  // of work from level 0 ends at level 1 with 30 s produced. At the last level, or for a type
  // without levels, nothing is needed and the time is dropped.
  for (milliseconds needed = time_to_next_level(factory); needed > 0ms;
       needed = time_to_next_level(factory)) {
    if (time < needed) {
      progress.produced += time;
      return;
    }
    time -= needed;
    // Also sets `produced` back to zero.
    progress = {progress.level + 1};
    server_.changed();
  }
}

bool upgrades::accelerate(const brek_crafting_level_accelerate_command& command) {
  const farm_object* factory = server_.home().find_object(command.object_id);
  const milliseconds needed = factory ? time_to_next_level(*factory) : 0ms;
  // An unknown object and a factory at its last level both arrive here with 0, and are refused
  // before any gold is asked for.
  if (needed <= 0ms || !server_.home().settle({{"gold", -server::speed_up_price(needed)}})) return false;
  add_production(*factory, needed);
  return true;
}

}  // namespace brek::standin
