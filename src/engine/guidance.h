#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time.h"
#include "engine/widget.h"

namespace brek {

using screen_path = std::vector<screen_point>;

// Takes the touches meant for the desktop, except those of its focus widget and of a dialog that covers that
// widget. What lies on the top desktop gets its own.
class brek_tutorial_fader : public virtual widget {
 public:
  // Runs for every tap that the fader takes; false lets the tap go on to what lies beneath.
  virtual void set_script(std::function<bool(bool in_hole)> on_click) = 0;
  // Whether the screen around the hole is dimmed.
  virtual void set_draw_fade(bool draw_fade) = 0;
  virtual void set_hole(rectangle hole) = 0;
  // With `hole`, the hole opens over the widget, and whatever lies within its bounds can be touched.
  virtual void set_focus_widget(ref<widget> focus, bool reparent, bool hole) = 0;
};

struct cursor_action {
  std::string animation;
};

// The hand of the layout "tutorial_cursor". In queue mode its commands run one after another, each for the
// time given; otherwise they act at once.
class cursor_widget : public virtual widget {
 public:
  static constexpr int for_ever = -1;

  // Between these two, commands do not run.
  virtual void begin_config() = 0;
  virtual void end_config() = 0;
  virtual cursor_action play_animation(std::string_view name) = 0;
  // Played each time the cursor has been idle for so long.
  virtual void set_downtime_action(cursor_action action, seconds time) = 0;

  virtual void queue_mode_on() = 0;
  virtual void queue_mode_off() = 0;
  // The commands between these two run `count` times. Cycles do not nest.
  virtual void begin_cycle(int count) = 0;
  virtual void end_cycle() = 0;
  // Drops the queue, and lets go of whatever the cursor holds.
  virtual void stop() = 0;
  virtual bool animating() const = 0;

  // `at_once` passes the queue; `in_background` lets the queue go on meanwhile.
  virtual void show_cursor(bool at_once = false) = 0;
  virtual void hide_cursor(bool at_once = false) = 0;
  virtual void fade_cursor(seconds time, bool in_background = false) = 0;
  virtual void unfade_cursor(seconds time) = 0;

  // Without `from_current` the cursor jumps to the path's first point.
  virtual void move_by_path(screen_path path, seconds time, bool from_current, bool eased) = 0;
  virtual void move_to_point(screen_point point, seconds time) = 0;
  virtual void set_position_on_point(screen_point point) = 0;
  virtual void offset(screen_point vector, seconds time) = 0;
  // The way in which the cursor leaves what it has tapped.
  virtual screen_point click_offset() const = 0;

  virtual void press(seconds time) = 0;
  virtual void release(seconds time) = 0;
  virtual void wait(seconds time) = 0;

  // The trail.
  virtual void begin_drawing() = 0;
  virtual void end_drawing() = 0;
  virtual void fade_drawing(seconds time, bool in_background = false) = 0;

  // Carries one of the cursor's children, which is hidden when it is let go.
  virtual void attach_widget(ref<widget> carried) = 0;
  virtual void release_attached() = 0;

  // Calling a name that is not registered does nothing.
  virtual void register_callback(std::string_view name, callback function) = 0;
  virtual void call(std::string_view name) = 0;
};

// What an engine has only for the tutorial's sake.
class guidance_factory {
 public:
  virtual ~guidance_factory() = default;

  // Covers `parent`.
  virtual ref<brek_tutorial_fader> create_fader(widget& parent) = 0;
  // Begins at `from` and ends at `to`.
  virtual screen_path generate_arc_path(screen_point from, screen_point to) const = 0;

  // Flies the camera as a file of the bundle says; a bad file raises an error.
  virtual void play_camera_animation(std::string_view file_name) = 0;
  virtual bool is_camera_animation_finished() const = 0;
};

}  // namespace brek
