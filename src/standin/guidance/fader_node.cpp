/*
 * Catches touches and darkens everything but a hole. hit_test claims a point unless lets_through
 * finds that it belongs to the focus widget or to a dialog. A claimed touch ends in on_release,
 * where the script decides whether it goes on to the desktop.
 */
#include "standin/guidance/fader_node.h"

#include <algorithm>

#include "standin/windows/dialog_node.h"
#include "standin/windows/screen.h"

namespace brek::standin {

void fader_node::set_focus_widget(ref<widget> focus, bool, bool hole) {
  focus_ = std::move(focus);
  opens_focus_bounds_ = hole;
  // Measured once, here, whereas lets_through asks for the widget's rectangle at each touch.
  if (focus_ && hole) hole_ = focus_->screen_rect();
}

node* fader_node::hit_test(screen_point point) { return visible() && !lets_through(point) ? this : nullptr; }

bool fader_node::lets_through(screen_point point) const {
  if (!focus_) return false;
  if (opens_focus_bounds_ && focus_->screen_rect().contains(point)) return true;
  const node* beneath = screen_.desktop().hit_test(point);
  if (!beneath) return false;
  // A dialog that could not be answered would keep the player from the focus widget for good.
  return beneath->is_within(node_of(*focus_)) ||
         std::ranges::any_of(screen_.dialogs(),
                             [&](const auto& dialog) { return beneath->is_within(*dialog); });
}

void fader_node::on_release(screen_point point) {
  // Copied, since the script may call set_script and so replace the function while it runs.
  const auto on_click = on_click_;
  if (screen_.touch().is_dragging() || !on_click || on_click(hole_.contains(point))) return;
  // The script returned false, so the touch is replayed on whatever lies there after the script
  // has run.
  if (node* beneath = screen_.desktop().hit_test(point)) {
    beneath->on_press(point);
    beneath->on_release(point);
  }
}

void fader_node::paint_self(canvas& target) const {
  if (!draw_fade_) return;
  const rectangle all = bounds();
  // The strips do not overlap, so no corner is shaded twice. With bounds of 1000 by 600 and a hole
  // of 100 by 50 at 400,200 they measure 1000x200, 1000x350, 400x50 and 500x50.
  for (const rectangle side : {rectangle{0, 0, all.w, hole_.y},
                               {0, hole_.top(), all.w, all.h - hole_.top()},
                               {0, hole_.y, hole_.x, hole_.h},
                               {hole_.right(), hole_.y, all.w - hole_.right(), hole_.h}}) {
    if (side.w > 0 && side.h > 0) target.draw_look({.fill = rgba{0, 0, 0, 0.4}}, side, 1);
  }
}

}  // namespace brek::standin
