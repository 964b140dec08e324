#pragma once

#include <optional>

#include "engine/time.h"
#include "standin/windows/node.h"

namespace brek::standin {

// Follows the one finger. The node that is pressed captures it until it lifts, unless a list takes it to
// scroll. A mouse is a finger that also points while it is up.
class touch_router {
 public:
  explicit touch_router(screen& owner) : screen_(owner) {}

  void press(screen_point point);
  void move(screen_point point);
  void release(screen_point point);
  // The mouse has left the window.
  void leave() { pointer_.reset(); }
  void update(milliseconds elapsed);

  const ref<node>& captured() const { return captured_; }
  // The finger has left the place where it came down.
  bool is_dragging() const { return dragging_; }
  // Where the mouse points, none while it is outside the window.
  const std::optional<screen_point>& pointer() const { return pointer_; }

 private:
  void offer_drag(screen_point movement);
  void send(void (node::*handler)(screen_point));

  screen& screen_;
  ref<node> captured_;
  screen_point start_;
  screen_point point_;
  std::optional<screen_point> pointer_;
  milliseconds held_{};
  bool dragging_ = false;
};

}  // namespace brek::standin
