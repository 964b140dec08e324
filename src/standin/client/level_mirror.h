#pragma once

#include <map>

#include "engine/building_levels.h"
#include "standin/server/upgrades.h"

namespace brek::standin {

// The buildings' levels as the server last reported them. It reports whenever its books change, not while a
// factory merely works on.
class level_mirror : public part, public building_levels {
 public:
  level_mirror(server& host, const object_catalogue& types, const game_clock& clock)
      : server_(host), upgrades_(host.get<upgrades>()), types_(types), clock_(clock) {}

  std::optional<factory_record> get_object_level_progress(int object_id) override;
  milliseconds last_parse_time() override;

 private:
  // On demand, which spares the frames in which nobody looks.
  void parse_if_changed();
  factory_record record_of(const farm_object& object);

  server& server_;
  upgrades& upgrades_;
  const object_catalogue& types_;
  const game_clock& clock_;
  std::optional<unsigned> parsed_revision_;
  milliseconds parse_time_{};
  std::map<int, factory_record> records_;
};

}  // namespace brek::standin
