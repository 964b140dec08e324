#include "standin/scene/field_input.h"

namespace brek::standin {

field_input::field_input(scene_node& scene, screen& windows, camera& view, field_mirror& field,
                         const field_painter& painter, game_host& game)
    : screen_(windows), camera_(view), field_(field), painter_(painter), game_(game) {
  scene.set_rect(windows.desktop().rect());
  scene.handler = this;
}

void field_input::set_object_action(std::string_view type_name, object_action action) {
  object_actions_[std::string(type_name)] = std::move(action);
}

const field_object* field_input::object_at(screen_point point) const {
  const world_position ground = camera_.screen_to_world(point);
  const field_object* standing = nullptr;
  const field_object* lying = nullptr;
  for (const auto& [id, object] : field_.objects()) {
    const auto [x, y, w, h] = cells_of(object);
    if (ground.x >= x && ground.x < x + w && ground.y >= y && ground.y < y + h) lying = &object;
    if (camera_.is_flat(object)) continue;
    const rectangle rect = camera_.standing_rect(object);
    if (rect.contains(point) && (!standing || rect.y < camera_.standing_rect(*standing).y))
      standing = &object;
  }
  return standing ? standing : lying;
}

void field_input::on_move(screen_point point) {
  if (screen_.touch().is_dragging()) camera_.pan(point - std::exchange(finger_, point));
}

void field_input::on_release(screen_point point) {
  if (screen_.touch().is_dragging()) return;
  for (const auto& handler : tap_handlers_) {
    if (handler(point)) return;
  }
  if (const field_object* object = object_at(point)) tap_object(*object);
}

void field_input::tap_object(field_object object) {
  game_.call([&](game_layer& game) { game.on_object_clicked(object); });
  if (const auto action = object_actions_.find(object.type); action != object_actions_.end())
    action->second(object);
}

}  // namespace brek::standin
