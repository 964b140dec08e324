#pragma once

#include "standin/windows/node.h"

namespace brek::standin {

// Something that the finger takes and carries off: the class "grip". It can be taken while it is hidden,
// because a demonstration hides the tool that it shows in the cursor's hand.
class grip_node : public node {
 public:
  using node::node;

  node* hit_test(screen_point point) override { return screen_rect().contains(point) ? this : nullptr; }
  void on_press(screen_point point) override { dispatch(on_take, point); }
  void on_move(screen_point point) override { dispatch(on_carry, point); }
  void on_release(screen_point point) override { dispatch(on_drop, point); }

  std::function<void(screen_point)> on_take;
  std::function<void(screen_point)> on_carry;
  std::function<void(screen_point)> on_drop;
};

}  // namespace brek::standin
