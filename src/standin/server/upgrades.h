#pragma once

#include <map>
#include <vector>

#include "engine/building_levels.h"
#include "standin/server/server.h"

namespace brek::standin {

struct level_progress {
  std::size_t level = 0;    // From 0.
  milliseconds produced{};  // Toward the next level.
};

// How the player's buildings grow, from "upgrades.json": a factory rises in level by working, and a shed is
// enlarged for coins.
class upgrades : public part {
 public:
  explicit upgrades(server& host);

  bool has_levels(const object_type& type) const { return level_times_.contains(&type); }
  // The production that leads out of a level; 0 for the last one.
  milliseconds time_to_leave(const object_type& type, std::size_t level) const;
  milliseconds time_to_next_level(const farm_object& factory);
  level_progress& progress_of(int object_id) { return progress_[object_id]; }

  int shed_price() const { return shed_price_; }
  bool enlarge(shed_kind shed);

  void update(milliseconds elapsed) override;

 private:
  void add_production(const farm_object& factory, milliseconds time);
  bool accelerate(const brek_crafting_level_accelerate_command& command);

  server& server_;
  std::map<const object_type*, std::vector<milliseconds>> level_times_;
  std::map<int, level_progress> progress_;
  int shed_price_ = 0;
  int shed_room_ = 0;
};

}  // namespace brek::standin
