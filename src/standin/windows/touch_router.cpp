/*
 * Turns finger positions into calls on the node that was hit when the finger came down. A press
 * captures that node, moves and time are passed on to it, and a release ends the capture and tells
 * the node's live ancestors too. The handlers run through the log's attempt.
 */
#include "standin/windows/touch_router.h"

#include <cmath>

#include "standin/windows/screen.h"

namespace brek::standin {
namespace {

constexpr double drag_distance = 8;
constexpr milliseconds long_touch_time = 500ms;

}  // namespace

void touch_router::press(screen_point point) {
  // A press that comes before the last touch was released first ends that touch at its last point.
  if (captured_) release(point_);
  start_ = point_ = point;
  pointer_ = point;
  held_ = 0ms;
  dragging_ = false;
  screen_.log().attempt([&] {
    if (node* hit = screen_.hit_test(point)) captured_ = *hit;
  });
  send(&node::on_press);
}

void touch_router::move(screen_point point) {
  pointer_ = point;
  if (!captured_ || point == point_) return;
  point_ = point;
  const screen_point movement = point - start_;
  // The limit grows with the screen: at a unit of 2 the finger has to travel more than 16.
  if (!dragging_ && std::hypot(movement.x, movement.y) > drag_distance * screen_.unit()) {
    dragging_ = true;
    screen_.log().attempt([&] { offer_drag(movement); });
  }
  send(&node::on_move);
}

void touch_router::release(screen_point point) {
  move(point);
  // The capture is emptied before the handlers run, so they find no touch in progress.
  const auto target = std::exchange(captured_, {});
  if (!target) return;
  screen_.log().attempt([&] {
    target->on_release(point);
    for (node* each = &*target; each && each->is_live(); each = each->parent_node()) each->on_touch_ended();
  });
}

void touch_router::update(milliseconds elapsed) {
  if (!captured_) return;
  // Makes the long touch fire once: 480 ms plus 30 ms crosses the limit, and the next frame
  // already starts above it.
  const bool was_short = held_ < long_touch_time;
  held_ += elapsed;
  if (was_short && held_ >= long_touch_time && !dragging_) send(&node::on_long_touch);
}

void touch_router::offer_drag(screen_point movement) {
  node& pressed = *captured_;
  for (node* each = &pressed; each; each = each->parent_node()) {
    if (!each->takes_drag(movement)) continue;
    if (each == &pressed) return;
    captured_ = *each;
    pressed.on_cancel();
    // The new node is pressed where the finger came down, so the on_move that follows gives it the
    // whole movement.
    each->on_press(start_);
    return;
  }
}

void touch_router::send(void (node::*handler)(screen_point)) {
  if (const auto target = captured_) screen_.log().attempt([&] { (*target.*handler)(point_); });
}

}  // namespace brek::standin
