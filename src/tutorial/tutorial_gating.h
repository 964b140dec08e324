#pragma once

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/concat.h"
#include "engine/tutorial_hooks.h"

namespace brek {

// What the running lesson lets the player do. Every stage starts with nothing allowed.
struct tutorial_gating {
  bool allows(const field_object& object, qvn_action action) const {
    if (!object.info) return true;
    const auto is_allowed = [this](const std::string& tag) { return allowed_tags.contains(tag); };
    return std::ranges::any_of(object.info->quest_tags, is_allowed) && allowed_actions.contains(action) &&
           object.state == allowed_state.value_or(object.state);
  }

  bool allows_element(std::string_view tag, std::string_view object_type) const {
    return allowed_tags.contains(concat(tag, "#", object_type));
  }

  void add_enabled_cells(cell_rect cells) { enabled_cell_rects.push_back(cells); }
  void clear_enabled_cells() { enabled_cell_rects.clear(); }
  void set_hold_widget(bool need_hold) { hold_widget = need_hold; }

  // Quest tags of objects, tags of widgets, and bubble elements such as "multi_button#cow_feed".
  std::set<std::string, std::less<>> allowed_tags;
  std::set<qvn_action> allowed_actions;
  std::optional<qvn_object_state> allowed_state;
  std::set<std::string, std::less<>> allowed_npc;
  std::vector<cell_rect> enabled_cell_rects;
  bool hold_widget = false;
};

}  // namespace brek
