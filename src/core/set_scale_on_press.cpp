/*
 * Turns a widget's press, release and cancel hooks into closures that start a scale animation and
 * then run the caller's callback, if the hook has one.
 */
#include "core/set_scale_on_press.h"

#include "core/generic_animators.h"
#include "engine/animators.h"
#include "engine/devlog.h"
#include "engine/windows.h"

namespace brek {

void set_scales_on_press(services& services, const ref<widget>& target, callback callback_press,
                         callback callback_release, double scale, seconds speed) {
  if (!target) return;
  services.devlog().print("set_scales_on_press. widget = " + target->tag());

  const auto scale_then = [&](double from, double to, callback then) -> callback {
    return [&services, target, range = animation_range{from, to, speed}, then = std::move(then)] {
      set_anchor(*target);
      services.windows().animation().add_animator(*target, animation_animator_scale{range});
      // The animation is already added here, so an error in the callback cannot stop it.
      try {
        dispatch(then);
      } catch (const std::exception& error) {
        services.devlog().error(error.what());
      }
    };
  };
  // Read once, so the widget must be at its resting scale now. From 1 with the default 0.92, press
  // runs 1 to 0.92 and release 0.92 to 1.
  const double rest = target->transform().scale;
  target->touch().press_action = scale_then(rest, scale, std::move(callback_press));
  target->touch().release_action = scale_then(scale, rest, std::move(callback_release));
  target->touch().cancel_action = scale_then(scale, rest, {});
}

}  // namespace brek
