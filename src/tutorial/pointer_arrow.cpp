/*
 * Shows an arrow whose tip rests at a given point and bounces beside it. Pointing builds the
 * widget if there is none, ends the old bounce, sets the tip and starts anew. Each bounce ends in
 * an event that starts the next, so the motion lasts until the animation is cancelled.
 */
#include "tutorial/pointer_arrow.h"

#include "engine/animators.h"
#include "engine/concat.h"
#include "engine/devlog.h"
#include "engine/windows.h"

namespace brek {

void pointer_arrow::build() {
  widget_ =
      services_.json_ui_manager().create_from_resource("tutorial_arrow", services_.windows().top_desktop());
  if (!widget_) return;
  const rectangle rect = widget_->rect();
  // The layout's y is taken as the size of the bounce. The rect then moves to the origin, so that
  // the translation alone places the arrow.
  pointing_shift_ = rect.y;
  widget_->set_rect({0, 0, rect.w, rect.h});
  widget_->transform().anchor = {rect.w / 2, 0};
}

void pointer_arrow::point_to(screen_point point) {
  services_.devlog().print(
      concat("arrow points to ", static_cast<int>(point.x), ", ", static_cast<int>(point.y)));
  if (!widget_) build();
  if (!widget_) return;
  stop_pointing_animation();
  set_position(point);
  play_pointing_animation();
}

void pointer_arrow::destroy() {
  if (!widget_) return;
  stop_pointing_animation();
  widget_->destroy();
}

void pointer_arrow::play_pointing_animation() {
  source_position_ = get_position();
  // With a shift of -40 and a tip at y 300, the bounce runs between 280 and 260, while
  // source_position_ keeps 300.
  set_position(*source_position_ + screen_point{0, pointing_shift_ / 2});
  bounce();
}

void pointer_arrow::stop_pointing_animation() {
  if (source_position_) set_position(*source_position_);
  services_.windows().animation().cancel_animation(*widget_);
}

void pointer_arrow::bounce() {
  const screen_point from = widget_->transform().translate;
  const screen_point to = from + screen_point{0, pointing_shift_ / 2};
  animation_manager& animation = services_.windows().animation();
  // Leaves one sequence on the widget, whether a bounce follows another or a new pointing.
  animation.cancel_animation(*widget_);
  animation.add_animator(
      *widget_, animation_animator_sequency{{animation_animator_translate{from, to, 1s, true},
                                             animation_animator_event{guard(*this, [this] { bounce(); })}}});
}

void pointer_arrow::set_visible(bool visible) {
  if (widget_) widget_->set_visible(visible);
}

screen_point pointer_arrow::get_position() const {
  return widget_->transform().translate + screen_point{widget_->rect().w / 2, 0};
}

// The inverse of get_position: a tip at x 200 on a widget 60 wide gives a translation of 170.
void pointer_arrow::set_position(screen_point tip) {
  widget_->transform().translate = tip - screen_point{widget_->rect().w / 2, 0};
}

}  // namespace brek
