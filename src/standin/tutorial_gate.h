#pragma once

#include <algorithm>
#include <string>

#include "engine/tutorial_hooks.h"
#include "standin/parts.h"
#include "standin/server/cells.h"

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

  // A widget of the engine's own, such as an entry of the friends panel, is asked for as a plain tap on a
  // thing whose quest tag is the widget's tag, which is how a lesson allows it.
  bool allows_tap_on(std::string_view widget_tag) const {
    const object_info tagged{.quest_tags = {std::string(widget_tag)}};
    return allows(field_object{.type = widget_tag, .info = &tagged}, qvn_action::action_click);
  }

  // Whether an object may be placed on these cells.
  bool allows(cell_rect cells) const {
    if (!is_guiding()) return !tutorial || tutorial->has_enabled_cells();
    return std::ranges::any_of(enabled_cells(), [&](cell_rect area) { return encloses(area, cells); });
  }

  // A lesson that has ended may leave its cells listed; they no longer count.
  std::span<const cell_rect> enabled_cells() const {
    return is_guiding() ? tutorial->get_enabled_cells() : std::span<const cell_rect>();
  }

  bool is_guiding() const { return tutorial && tutorial->is_active(); }
  // The shop has to stay open when the field is touched.
  bool needs_hold() const { return tutorial && tutorial->need_hold(); }

  tutorial_hooks* tutorial = nullptr;
};

}  // namespace brek::standin
