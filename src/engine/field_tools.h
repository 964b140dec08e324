#pragma once

#include "engine/field.h"

namespace brek {

enum class qvn_tool_type { multi, buy, move };

// The tools with which the player works the field. The multi tool's bubble is the top desktop's
// "tool_bubble".
class field_tools {
 public:
  virtual ~field_tools() = default;

  virtual qvn_tool_type active_tool() const = 0;

  // Opens an object's bubble as a tap would.
  virtual void show_object_bubble(const field_object& object) = 0;
  virtual void close_bubble() = 0;
  virtual const field_object* get_selected_object() const = 0;
  virtual void clear_object_selection() = 0;

  virtual void hide_active_tool() = 0;
  // Ends a move and puts the object back where it was.
  virtual void cancel_edit_tool() = 0;

  // Where the first of a factory's finished goods lies; a tap there collects it.
  virtual screen_point get_first_placeholder_screen_pos(const field_object& factory) const = 0;
};

}  // namespace brek
