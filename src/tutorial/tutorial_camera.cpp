/*
 * Moves the scene camera for lessons, either by playing a named flight or by scrolling to the
 * first field object of a type. `focus_on_object` builds on `scroll_to_object`, which hands over
 * to `finish_scroll` when asked to wait; that one adjusts zoom and angle frame by frame and can
 * keep the fader's hole on the object.
 */
#include "tutorial/tutorial_camera.h"

#include <cmath>

#include "engine/concat.h"
#include "engine/device.h"
#include "engine/scene_view.h"
#include "engine/windows.h"

namespace brek {

void tutorial_camera::set_target(world_position position) { services_.scene_view().set_scroll_pos(position); }

// On a tablet "camera_stage_2" becomes "camera_stage_2_tablet.json", so such a flight needs a file
// for each kind of device.
void tutorial_camera::play_flight(std::string_view name) {
  services_.guidance().play_camera_animation(
      concat(name, services_.device().is_tablet ? "_tablet" : "", ".json"));
}

task<> tutorial_camera::wait_camera_animation() {
  while (!services_.scene_view().scroll_complete() || !services_.guidance().is_camera_animation_finished()) {
    co_await wait_for(0.1s, "the camera");
  }
}

task<std::optional<field_object>> tutorial_camera::scroll_to_object(std::string type_name,
                                                                    scroll_options options) {
  const auto objects = services_.field().get_objects_by_type_name(type_name);
  if (objects.empty()) co_return std::nullopt;
  const field_object target = objects.front();
  services_.scene_view().set_phi(options.phi.value_or(target_phi));
  services_.scene_view().focus_on_object(target);
  if (options.wait) co_await finish_scroll(target, options);
  co_return target;
}

task<std::optional<field_object>> tutorial_camera::focus_on_object(std::string type_name,
                                                                   scroll_options options) {
  const auto target = co_await scroll_to_object(std::move(type_name), options);
  // Sets the hole from the object's latest place on screen, since the closing loop of
  // `finish_scroll` does not move it.
  if (target && options.hole) fader_.set_hole(services_.scene_view().get_screen_rect(*target));
  co_return target;
}

// A zoom or a turn moves the object on screen, so each is followed by a new scroll.
task<> tutorial_camera::finish_scroll(field_object target, scroll_options options) {
  scene_camera& view = services_.scene_view();
  const double screen_height = services_.windows().desktop().rect().h;
  // With zoom limits of 0.5 and 1.5 this gives 0.5 + 0.8 * 1.0 = 1.3.
  const double target_zoom = std::lerp(view.min_zoom(), view.max_zoom(), target_zoom_ratio);
  bool zoom_due = !options.keep_current_zoom;
  // Only an angle that the caller gave is waited for; the default `target_phi` is set without
  // that.
  bool turning = options.phi.has_value();

  const auto zoom_to = [&](double zoom) {
    view.set_zoom(zoom, true);
    view.focus_on_object(target);
    zoom_due = false;
  };
  const auto follow_turn = [&] {
    if (!turning || !view.animate_phi_complete()) return;
    view.focus_on_object(target);
    turning = false;
  };

  while (!view.scroll_complete()) {
    const rectangle rect = view.get_screen_rect(target);
    if (options.hole) fader_.set_hole(rect);
    // Fitting the object on the screen comes first, in steps of 0.05 a frame. Any such step also
    // clears `zoom_due`, so the target zoom does not undo the shrinking afterwards.
    if (rect.h > screen_height && view.get_zoom() >= view.min_zoom()) {
      zoom_to(view.get_zoom() - 0.05);
    } else if (zoom_due && view.get_zoom() != target_zoom) {
      zoom_to(target_zoom);
    } else {
      follow_turn();
    }
    co_await next_frame("the camera's scroll");
  }
  // The scroll may finish before the turn does. `follow_turn` then starts one more scroll, and the
  // loop waits for that as well.
  while (!view.scroll_complete() || turning) {
    follow_turn();
    co_await next_frame("the camera's turn");
  }
}

}  // namespace brek
