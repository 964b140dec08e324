/*
 * Finds the node for a touch or a wheel turn by asking the front-most children first, and runs the
 * touch actions. A tap that finds no usable action climbs through the parents' `on_unhandled_tap`
 * until a kind handles it or the root is passed.
 */
#include "standin/resources/look.h"
#include "standin/windows/node.h"

namespace brek::standin {

node* node::hit_test(screen_point point) {
  if (!visible_) return nullptr;
  const bool inside = screen_rect().contains(point);
  // Only a clipping node cuts its children off; otherwise a child that sticks out can still be
  // hit.
  if (clips && !inside) return nullptr;
  const bool takes_it = inside && listens();
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
    // A solid picture keeps the touch from what lies behind it, not from the widget that it is part of.
    if (node* hit = (*child)->hit_test(point)) return takes_it && hit->only_blocks() ? this : hit;
  }
  return takes_it || (inside && only_blocks()) ? this : nullptr;
}

bool node::only_blocks() const { return look_ && look_->solid && !listens(); }

bool node::listens() const {
  // A move or cancel action alone does not make a node listen.
  return takes_touches || touch_.action || touch_.press_action || touch_.release_action ||
         touch_.long_touch_action;
}

bool node::turn_wheel(screen_point point, int notches) {
  if (!visible_ || !screen_rect().contains(point)) return false;
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
    if ((*child)->turn_wheel(point, notches)) return true;
  }
  return on_wheel(point, notches);
}

void node::on_press(screen_point) {
  if (is_usable()) dispatch(touch_.press_action);
}

void node::on_move(screen_point) {
  if (is_usable()) dispatch(touch_.move_action);
}

void node::on_long_touch(screen_point) {
  if (is_usable()) dispatch(touch_.long_touch_action);
}

void node::on_release(screen_point point) {
  if (disabled_) return;
  // Read beforehand, since the release action may change it. That action may also hide or close
  // the node, so `is_shown()` is asked afterwards.
  const bool was_active = active_;
  if (was_active) dispatch(touch_.release_action);
  if (!is_shown() || !screen_rect().contains(point)) return;
  if (was_active && touch_.action)
    dispatch(touch_.action);
  else if (listens())
    on_unhandled_tap(*this);
}

void node::on_cancel() {
  // The release action stands in for a missing cancel action; the tap's own action does not run.
  if (is_usable()) dispatch(touch_.cancel_action ? touch_.cancel_action : touch_.release_action);
}

void node::on_unhandled_tap(node& tapped) {
  if (parent_) parent_->on_unhandled_tap(tapped);
}

}  // namespace brek::standin
