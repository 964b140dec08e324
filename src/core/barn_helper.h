#pragma once

#include "engine/country_view.h"
#include "engine/game_state.h"
#include "engine/services.h"
#include "engine/whole_number.h"

namespace brek {

// The room left in the item's shed; 0 or less means that it is full.
inline int get_barn_free_place_for_item(services& services, const object_info* item) {
  if (!item) return 0;
  // Odd figures saturate rather than wrap round.
  const double capacity = services.native().get_barn_capacity_by_shed_department(item->shed_department);
  return to_int(capacity - services.country_view().get_value_reward(item->type_name));
}

}  // namespace brek
