#pragma once

#include "engine/time.h"
#include "standin/windows/node.h"

namespace brek::standin {

// Follows the one finger. The node that is pressed captures it until it lifts, unless a list takes it to
// scroll.
class touch_router {
 public:
  explicit touch_router(screen& owner) : screen_(owner) {}

  void press(screen_point point);
  void move(screen_point point);
  void release(screen_point point);
  void update(milliseconds elapsed);

  const ref<node>& captured() const { return captured_; }
  // The finger has left the place where it came down.
  bool is_dragging() const { return dragging_; }

 private:
  void offer_drag(screen_point movement);
  void send(void (node::*handler)(screen_point));

  screen& screen_;
  ref<node> captured_;
  screen_point start_;
  screen_point point_;
  milliseconds held_{};
  bool dragging_ = false;
};

}  // namespace brek::standin
