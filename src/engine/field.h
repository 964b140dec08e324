#pragma once

#include <span>
#include <string_view>

#include "engine/geometry.h"
#include "engine/object_info.h"

namespace brek {

// Build sites, buildings, animals and plots each number their states in their own way.
enum class qvn_object_state {
  state_wait_for_put = 0,
  state_building = 1,
  state_wait_for_complete_build = 2,

  state_idle = 0,

  animal_state_hungry = 0,
  animal_state_make_product = 1,
  animal_state_product_ready = 2,

  plot_state_growing = 0,
  plot_state_ripe = 1,
  plot_state_empty = 3,
};

// An object on the farm as it was when it was asked for. To follow it, keep its id.
struct field_object {
  int id = 0;
  std::string_view type;  // Lives as long as the engine.
  const object_info* info = nullptr;
  qvn_object_state state{};
  cell_position position;  // It follows the move tool.

  // Of a factory: items in production, items made, and those of them that lie on it to be seen.
  int crafting_items_count = 0;
  int crafted_items_count = 0;
  int crafted_items_visible_count = 0;
};

// The objects of the farm on view. What it returns is good until the game state changes.
class field_service {
 public:
  virtual ~field_service() = default;

  virtual bool is_earth_ready() const = 0;
  virtual std::span<const field_object> get_objects_by_type_name(std::string_view type_name) const = 0;
  virtual const field_object* get_object_by_id(int id) const = 0;
  // On how many plots the crop is growing or ripe.
  virtual int get_count_seed_growing(int crop_type_id) const = 0;
  // Drops the farm's name as the field has drawn it, so that it is drawn anew.
  virtual void clear_platform_string() = 0;
};

}  // namespace brek
