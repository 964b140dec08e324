/*
 * Passes painting, touches and wheel turns that reach a desktop widget straight on to a handler,
 * keeping no state beside the pointer to it.
 */
#pragma once

#include "standin/windows/node.h"

namespace brek::standin {

// What shows the field and takes its touches.
class scene_handler {
 public:
  virtual ~scene_handler() = default;

  virtual void paint(canvas& target) const = 0;
  virtual void on_press(screen_point point) = 0;
  virtual void on_move(screen_point point) = 0;
  virtual void on_long_touch(screen_point point) = 0;
  virtual void on_release(screen_point point) = 0;
  virtual void on_wheel(screen_point point, int notches) = 0;
};

// The widget "scene_view", at the very back of the desktop.
class scene_node : public node {
 public:
  // The tag and the wish for touches are set here, so an owner only has to supply the handler.
  explicit scene_node(screen& owner) : node(owner) {
    node::set_tag("scene_view");
    takes_touches = true;
  }

  void on_press(screen_point point) override { handler->on_press(point); }
  void on_move(screen_point point) override { handler->on_move(point); }
  void on_long_touch(screen_point point) override { handler->on_long_touch(point); }
  void on_release(screen_point point) override { handler->on_release(point); }
  bool on_wheel(screen_point point, int notches) override {
    handler->on_wheel(point, notches);
    return true;
  }

  // Has to be set before the first paint or touch, since the forwarding methods dereference it.
  // The node does not delete it.
  scene_handler* handler = nullptr;

 private:
  void paint_self(canvas& target) const override { handler->paint(target); }
};

}  // namespace brek::standin
