#pragma once

#include "standin/tools/placement.h"

namespace brek::standin {

// A long touch lifts an object, drags carry it, and a tap sets it down. Meanwhile the tool has the field's
// touches to itself.
class move_tool : public part, public field_grab {
 public:
  move_tool(const tool_kit& kit, field_painter& painter);

  // False for an object that cannot be moved, or may not be.
  bool lift(const field_object& object);
  // Puts the object back.
  void cancel();
  // From `lift` until the server has answered.
  bool is_active() const { return place_.has_value(); }

  void on_drag(screen_point finger) override;
  void on_drag_end() override;
  void on_tap() override;

 private:
  void end();

  const tool_kit& kit_;
  field_object lifted_;
  std::optional<placement> place_;
  bool carried_ = false;
  bool sent_ = false;
};

}  // namespace brek::standin
