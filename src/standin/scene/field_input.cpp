/*
 * Sorts the touches on the field into drags, long touches and taps, and passes them to the active
 * grab, the camera, the tools or the objects. A press starts a touch and clears its state, moves
 * pan or feed the grab, and the release decides whether it was a tap. A tap goes to the handlers
 * first, then to the objects under the finger in the order of objects_at, until one takes it.
 */
#include "standin/scene/field_input.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace brek::standin {

field_input::field_input(scene_node& scene, screen& windows, camera& view, field_mirror& field,
                         const field_painter& painter, game_host& game, const tutorial_gate& gate)
    : screen_(windows), camera_(view), field_(field), painter_(painter), game_(game), gate_(gate) {
  scene.set_rect(windows.desktop().rect());
  // The scene node keeps a plain pointer to this object, which must therefore stay at its address
  // while the node can still send touches.
  scene.handler = this;
}

void field_input::set_object_action(std::string_view type_name, object_action action) {
  object_actions_[std::string(type_name)] = std::move(action);
}

std::vector<field_object> field_input::objects_at(screen_point point) const {
  constexpr double finger_slack = 0.25;
  const world_position ground = camera_.screen_to_world(point);
  const auto is_hit_standing = [&](const field_object& object) {
    return !camera_.is_flat(object) && camera_.standing_rect(object).contains(point);
  };
  std::vector<field_object> found;
  for (const auto& [id, object] : field_.objects()) {
    // The slack of a quarter cell lets a finger just beside an object still find it.
    if (is_hit_standing(object) || covers(cells_of(object), ground, finger_slack)) found.push_back(object);
  }
  std::ranges::stable_sort(found, {}, [&](const field_object& object) {
    // False sorts before true, so hits on a standing picture lead, then objects whose cells hold
    // the point without slack, then standing ones before flat ones. The lowest y, nearest the
    // viewer, settles the rest, and full ties keep the order of ids.
    return std::tuple(!is_hit_standing(object), !covers(cells_of(object), ground), camera_.is_flat(object),
                      camera_.standing_rect(object).y);
  });
  return found;
}

const field_object* field_input::object_at(screen_point point) const {
  const auto found = objects_at(point);
  // Looks the object up again because the found list holds copies that end with this call. The
  // pointer leads into the mirror and is good only until its next show or sync.
  return found.empty() ? nullptr : field_.get_object_by_id(found.front().id);
}

void field_input::on_press(screen_point point) {
  finger_ = point;
  has_lifted_ = false;
  dispatch(on_touched);
}

// A lesson points at fixed places of the screen, so the field holds still for it.
void field_input::on_move(screen_point point) {
  if (!screen_.touch().is_dragging()) return;
  // The last point is updated even when a grab or a lesson takes the move, so panning does not
  // jump afterwards. It is left alone until the drag begins, so the first pan covers the whole way
  // from the press.
  const screen_point movement = point - std::exchange(finger_, point);
  if (grab) return grab->on_drag(point);
  if (!gate_.is_guiding()) camera_.pan(movement);
}

void field_input::on_wheel(screen_point point, int notches) {
  constexpr double notch_zoom = 1.15;
  // Each notch multiplies the zoom: two give 1.15 * 1.15 = 1.3225, and minus one gives about 0.87.
  if (!gate_.is_guiding()) camera_.zoom_at(point, std::pow(notch_zoom, notches));
}

void field_input::on_long_touch(screen_point point) {
  // Stops at the first object that the tool lifts. The result is kept so that the release of this
  // touch does not also count as a tap.
  if (!grab && lift) has_lifted_ = std::ranges::any_of(objects_at(point), lift);
}

void field_input::on_release(screen_point point) {
  if (screen_.touch().is_dragging()) {
    if (grab) grab->on_drag_end();
  } else if (!has_lifted_) {
    grab ? grab->on_tap() : tap(point);
  }
}

void field_input::tap(screen_point point) {
  for (const auto& handler : tap_handlers_) {
    if (handler(point)) return;
  }
  // These are copies, so an action that makes the mirror sync does not disturb the loop below.
  const auto objects = objects_at(point);
  if (objects.empty()) return;
  if (!gate_.is_guiding() || gate_.allows(objects.front(), qvn_action::action_click)) {
    // The click is reported for the front object alone, even if one behind it takes the tap.
    game_.call([&](game_layer& game) { game.on_object_clicked(objects.front()); });
  }
  for (const field_object& object : objects) {
    if (tap_object(object)) return;
  }
}

bool field_input::tap_object(const field_object& object) {
  if (work_on && work_on(object)) return true;
  const auto action = object_actions_.find(object.type);
  // False sends the tap on to the next object behind, so one without an action, or one the
  // tutorial forbids, does not block the others.
  if (action == object_actions_.end() || !gate_.allows(object, qvn_action::action_enter_house)) return false;
  action->second(object);
  return true;
}

}  // namespace brek::standin
