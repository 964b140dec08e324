#pragma once

#include <cmath>

#include "engine/perspective_view.h"
#include "standin/windows/node.h"

namespace brek::standin {

// The canvas is flat, so what is turned only looks narrower.
class perspective_node : public node, public perspective_view {
 public:
  using node::node;

  void set_perspective(double angle, screen_point eye_position) override {
    transform().anchor = {rect().w * eye_position.x, rect().h * eye_position.y};
    transform().scale_width = std::cos(angle);
  }
};

}  // namespace brek::standin
