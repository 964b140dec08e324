/*
 * Paints a node and its subtree from back to front: glow, picture, caption, then children in
 * order, the reverse of the order in which `hit_test` asks them. Transform, clip and alpha are set
 * on the canvas between `save` and `restore`, so they reach the children but not the siblings.
 * Greying is instead looked up through the ancestors by each node.
 */
#include <algorithm>
#include <cmath>

#include "standin/windows/node.h"
#include "standin/windows/screen.h"

namespace brek::standin {
namespace {

// A button that cannot be used is grey with all that is on it, so that it never looks like one that can.
bool is_grayscaled(const node& shown) {
  for (const node* each = &shown; each; each = each->parent_node()) {
    if (each->gray || (each->is_button && !each->is_usable())) return true;
  }
  return false;
}

text_style grayed(text_style style) {
  style.color = shade(style.color, true);
  if (style.outline) style.outline = shade(*style.outline, true);
  return style;
}

}  // namespace

void node::paint(canvas& target) const {
  // A zero scale in either direction leaves nothing to see; a negative one is still painted.
  if (!visible_ || transform_.alpha <= 0 || transform_.scale * transform_.scale_width == 0) return;
  target.save();
  apply_transform(target);
  if (clips) target.clip(bounds());
  if (blinks) paint_glow(target);
  paint_self(target);
  for (const auto& child : children_) child->paint(target);
  target.restore();
}

void node::apply_transform(canvas& target) const {
  // The origin goes to the anchor, so that rotation and scale leave that point in place, and is
  // moved back afterwards. With the anchor at x 50 and scale 2, x 60 lands on 70.
  target.translate(rect_.origin() + transform_.translate + transform_.anchor);
  if (transform_.rotation != 0) target.rotate(transform_.rotation);
  target.scale(transform_.scale * transform_.scale_width, transform_.scale);
  target.translate(transform_.anchor * -1);

  target.multiply_alpha(transform_.alpha);
  if (is_button && is_usable() && screen_.is_pressed(*this)) target.translate({0, -screen_.unit()});
}

// A blinking control calls for a touch, so it stays as bright as ever and a light pulses round its edge.
void node::paint_glow(canvas& target) const {
  const look* light = screen_.data().find_look("blink_glow");
  if (!light || !light->fill) return;
  const double pulse = 0.5 + 0.5 * std::cos(seconds(screen_.time()).count() * 7);
  // A control of 100 by 50 gets a spread of 8, so the light covers 116 by 66, beyond its bounds.
  const double spread = std::min(rect_.w, rect_.h) * 0.16;
  rgba color = *light->fill;
  color.alpha *= 0.25 + 0.75 * pulse;
  // A look's radius is in layout units and the spread in canvas ones, hence the division.
  const look shown{.fill = color, .radius = (look_ ? look_->radius : 0) + spread / screen_.unit()};
  target.draw_look(shown, {-spread, -spread, rect_.w + 2 * spread, rect_.h + 2 * spread}, screen_.unit());
}

void node::paint_self(canvas& target) const {
  if (!texture_name_.empty()) paint_picture(target);
  if (caption_.empty()) return;
  const rectangle area{text_margin.w, text_margin.h, rect_.w - 2 * text_margin.w,
                       rect_.h - 2 * text_margin.h};
  target.draw_text(caption_, is_grayscaled(*this) ? grayed(style) : style, area);
}

void node::paint_picture(canvas& target) const {
  // A name without a look shows as magenta; a remote picture without one is not drawn.
  static const look missing{.fill = rgba{1, 0, 1}};
  const bool gray = is_grayscaled(*this);
  if (!remote_.is_set()) return target.draw_look(look_ ? *look_ : missing, bounds(), screen_.unit(), gray);

  const look* shown = shown_picture() == look_name_ ? look_ : screen_.data().find_look(shown_picture());
  if (!shown) return;
  target.save();
  if (remote_.turns(screen_.time())) {
    constexpr seconds turn_time = 1.5s;
    const screen_point centre = bounds().center();
    target.translate(centre);
    // One turn takes 1.5 s: at 2.25 s the remainder is 0.5, which gives -180 degrees.
    target.rotate(-360 * std::fmod(seconds(screen_.time()) / turn_time, 1.0));
    target.translate(centre * -1);
  }
  target.draw_look(*shown, bounds(), screen_.unit(), gray);
  target.restore();
}

}  // namespace brek::standin
