#pragma once

#include <functional>

#include "standin/scene/field_painter.h"
#include "standin/scene/scene_node.h"
#include "standin/tutorial_gate.h"

namespace brek::standin {

// A tool that has the field's touches to itself.
class field_grab {
 public:
  virtual ~field_grab() = default;

  virtual void on_drag(screen_point finger) = 0;
  virtual void on_drag_end() = 0;
  virtual void on_tap() = 0;
};

// Turns touches on the field into pans and taps. A touch goes to the first object under the finger that has a
// use for it and that the tutorial allows.
class field_input : public part, public scene_handler {
 public:
  using object_action = std::function<void(const field_object&)>;

  field_input(scene_node& scene, screen& windows, camera& view, field_mirror& field,
              const field_painter& painter, game_host& game, const tutorial_gate& gate);

  // Offered every tap before the objects are; answers whether it took it.
  void add_tap_handler(std::function<bool(screen_point)> handler) {
    tap_handlers_.push_back(std::move(handler));
  }
  // What a tap on an object of this type does, such as opening its dialog.
  void set_object_action(std::string_view type_name, object_action action);

  // What stands in front comes first, then what lies on the ground, then what the finger only just misses.
  std::vector<field_object> objects_at(screen_point point) const;
  const field_object* object_at(screen_point point) const;

  void paint(canvas& target) const override { painter_.paint(target); }
  void on_press(screen_point point) override;
  void on_move(screen_point point) override;
  void on_long_touch(screen_point point) override;
  void on_release(screen_point point) override;
  // Zooms as a pinch about the point would.
  void on_wheel(screen_point point, int notches) override;

  // The tools. The two that are offered an object answer whether they took the touch.
  callback on_touched;
  std::function<bool(const field_object&)> work_on;
  std::function<bool(const field_object&)> lift;
  field_grab* grab = nullptr;

 private:
  void tap(screen_point point);
  bool tap_object(const field_object& object);

  screen& screen_;
  camera& camera_;
  field_mirror& field_;
  const field_painter& painter_;
  game_host& game_;
  const tutorial_gate& gate_;
  std::vector<std::function<bool(screen_point)>> tap_handlers_;
  by_name<object_action> object_actions_;
  screen_point finger_;
  bool has_lifted_ = false;  // This touch has, so its end is no tap.
};

}  // namespace brek::standin
