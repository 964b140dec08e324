#pragma once

#include <functional>

#include "standin/scene/field_painter.h"
#include "standin/scene/scene_node.h"

namespace brek::standin {

// Turns touches on the field into pans and taps.
class field_input : public part, public scene_handler {
 public:
  using object_action = std::function<void(const field_object&)>;

  field_input(scene_node& scene, screen& windows, camera& view, field_mirror& field,
              const field_painter& painter, game_host& game);

  // Offered every tap before the objects are; answers whether it took it.
  void add_tap_handler(std::function<bool(screen_point)> handler) {
    tap_handlers_.push_back(std::move(handler));
  }
  // What a tap on an object of this type does, such as opening its dialog.
  void set_object_action(std::string_view type_name, object_action action);

  // What stands in front comes first, then what lies on the ground.
  const field_object* object_at(screen_point point) const;

  void paint(canvas& target) const override { painter_.paint(target); }
  void on_press(screen_point point) override { finger_ = point; }
  void on_move(screen_point point) override;
  void on_release(screen_point point) override;

 private:
  void tap_object(field_object object);

  screen& screen_;
  camera& camera_;
  field_mirror& field_;
  const field_painter& painter_;
  game_host& game_;
  std::vector<std::function<bool(screen_point)>> tap_handlers_;
  by_name<object_action> object_actions_;
  screen_point finger_;
};

}  // namespace brek::standin
