#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time.h"

namespace brek {

// A production building's type at one of its levels.
struct factory_info {
  std::string icon_path;
  std::string description;
  std::string crafting_group;
  milliseconds next_level_time{};  // The production that the next level needs in all.
  // The same of the type that it becomes at the next level; 0 when that is the last.
  milliseconds produce_next_level_time{};
};

// A building as of the last parse of the server's state.
struct factory_record {
  int curr_level = 1;                         // From 1 to 4.
  milliseconds next_upgrade_level_timeout{};  // The production that the next level still needs.
  int crafting_items_count = 0;
  std::optional<factory_info> object_info;
};

class building_levels {
 public:
  virtual ~building_levels() = default;

  // None when the field has no such object.
  virtual std::optional<factory_record> get_object_level_progress(int object_id) = 0;
  // On the clock of `tick_count_msec`.
  virtual milliseconds last_parse_time() = 0;
};

// Buys the rest of a building's level for gold.
struct brek_crafting_level_accelerate_command {
  static constexpr std::string_view class_name = "brek_crafting_level_accelerate_command";

  int object_id = 0;
  int room_id = 0;
};

// Parameters of `ui_upgrade_factory`.
struct upgrade_factory_params {
  int factory_object_id = 0;
};

}  // namespace brek
