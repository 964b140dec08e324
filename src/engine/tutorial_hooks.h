#pragma once

#include <span>
#include <string_view>

#include "engine/field.h"

namespace brek {

class brek_npc_interactive_object;

enum class qvn_action {
  action_pick,
  action_put,
  action_show_craft_menu,
  action_accelerate,
  action_complete_building,
  action_enter_house,
  action_click,
  action_tool_move,
};

// What the engine tells and asks the tutorial. While no lesson runs, everything is allowed.
class tutorial_hooks {
 public:
  virtual ~tutorial_hooks() = default;

  // Answers whether the tutorial handled the event.
  virtual bool on_quest_event(std::string_view name, int count) = 0;

  virtual bool is_action_allowed(const field_object* object, qvn_action action) const = 0;
  virtual bool is_npc_action_allowed(const brek_npc_interactive_object* npc) const = 0;
  virtual bool is_bubble_element_allowed(std::string_view tag, std::string_view object_type) const = 0;
  // Where objects may be placed. With no cells listed, that is anywhere if `has_enabled_cells`, else nowhere.
  virtual bool has_enabled_cells() const = 0;
  virtual std::span<const cell_rect> get_enabled_cells() const = 0;
  virtual bool need_hold() const = 0;

  // A lesson runs and is not paused.
  virtual bool is_active() const = 0;
  virtual bool check_start() const = 0;
  virtual void hide_npc_dialog() = 0;
  virtual void unhide_npc_dialog() = 0;
};

}  // namespace brek
