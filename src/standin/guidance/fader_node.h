/*
 * Declares a cover whose setters only store what hit_test, on_release and paint_self read later.
 * set_hole and set_focus_widget with its hole flag both write hole_, so the later call wins.
 */
#pragma once

#include "engine/guidance.h"
#include "standin/windows/node.h"

namespace brek::standin {

class fader_node : public node, public brek_tutorial_fader {
 public:
  using node::node;

  void set_script(std::function<bool(bool in_hole)> on_click) override { on_click_ = std::move(on_click); }
  void set_draw_fade(bool draw_fade) override { draw_fade_ = draw_fade; }
  void set_hole(rectangle hole) override { hole_ = hole; }
  // Touches find the focus widget where it is, so it never needs a new parent.
  void set_focus_widget(ref<widget> focus, bool reparent, bool hole) override;
  rectangle hole() const { return hole_; }
  bool draws_fade() const { return draw_fade_; }

  node* hit_test(screen_point point) override;
  void on_release(screen_point point) override;

 private:
  bool lets_through(screen_point point) const;
  void paint_self(canvas& target) const override;

  // Told whether the release fell in the hole. True means that the touch is dealt with, false
  // sends it on to what lies beneath.
  std::function<bool(bool)> on_click_;
  rectangle hole_;
  ref<widget> focus_;
  bool opens_focus_bounds_ = false;
  bool draw_fade_ = false;
};

}  // namespace brek::standin
