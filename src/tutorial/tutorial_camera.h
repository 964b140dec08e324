#pragma once

#include <numbers>
#include <optional>
#include <string>

#include "engine/field.h"
#include "engine/services.h"
#include "engine/task.h"
#include "tutorial/input_fader.h"

namespace brek {

inline constexpr double target_phi = std::numbers::pi / 8;
inline constexpr double target_zoom_ratio = 0.8;

struct scroll_options {
  bool hole = false;  // The fader's hole follows the object.
  bool wait = false;  // Without it the zoom stays as it is.
  std::optional<double> phi;
  bool keep_current_zoom = false;
};

class tutorial_camera {
 public:
  tutorial_camera(services& services, input_fader& fader) : services_(services), fader_(fader) {}

  void set_target(world_position position);
  // Starts the flight "<name>.json", or "<name>_tablet.json".
  void play_flight(std::string_view name);
  task<> wait_camera_animation();

  // Both bring the first object of a type into view and give it; none when there is none.
  task<std::optional<field_object>> scroll_to_object(std::string type_name, scroll_options options);
  task<std::optional<field_object>> focus_on_object(std::string type_name, scroll_options options);

 private:
  task<> finish_scroll(field_object target, scroll_options options);

  services& services_;
  input_fader& fader_;
};

}  // namespace brek
