#pragma once

#include <algorithm>

#include "engine/tutorial_hooks.h"
#include "standin/parts.h"

namespace brek::standin {

// Asks the tutorial before the player acts. While the game layer is not running, everything is allowed.
class tutorial_gate : public part {
 public:
  bool allows(const field_object& object, qvn_action action) const {
    return !tutorial || tutorial->is_action_allowed(&object, action);
  }

  bool allows(const brek_npc_interactive_object& npc) const {
    return !tutorial || tutorial->is_npc_action_allowed(&npc);
  }

  bool allows_element(std::string_view tag, std::string_view object_type) const {
    return !tutorial || tutorial->is_bubble_element_allowed(tag, object_type);
  }

  tutorial_hooks* tutorial = nullptr;
};

}  // namespace brek::standin
