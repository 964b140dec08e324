#pragma once

#include <initializer_list>
#include <string>

#include "engine/guidance.h"
#include "engine/services.h"

namespace brek {

// Tags, each searched within the one before, from the desktop down.
using widget_path = std::initializer_list<std::string_view>;

// The overlay that keeps the player's taps from all but one widget. While it is not active, holes and the
// focus cannot be set.
class input_fader : public tracked {
 public:
  explicit input_fader(services& services) : services_(services) {}

  void activate(bool fade);
  // The first tap after the next activation fires no click action.
  void deactivate();

  // None, after an error line that names the path as far as it was found, when there is no such widget.
  ref<widget> find(widget_path path) const;

  // Activates the fader too.
  void set_hole_all();
  void set_hole(rectangle hole);
  void set_hole(const widget& target) { set_hole(target.screen_rect()); }
  void set_hole_widget(widget_path path);
  screen_point get_hole_center() const { return hole_.center(); }

  // False, and nothing changes, when there is no such widget.
  bool focus_on_widget(widget_path path, bool reparent, bool hole);
  bool focus_on_widget(const ref<widget>& target, bool reparent, bool hole);
  void reset_focus_widget();
  void grab_field();

  // Runs on the next tap, in place of the click action.
  void set_on_click(callback handler) { on_click_func_ = std::move(handler); }
  // The quest event that each tap fires, or "bypass_hole" to let the taps in the hole through.
  void set_click_action(std::string_view action) { on_click_event_ = action; }
  // Answers whether the fader keeps the tap.
  bool on_click(bool in_hole = false);

 private:
  void switch_dim_off();

  services& services_;
  ref<brek_tutorial_fader> widget_;
  rectangle hole_;
  callback on_click_func_;
  std::string on_click_event_;
};

}  // namespace brek
