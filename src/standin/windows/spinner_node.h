#pragma once

#include "standin/windows/node.h"
#include "standin/windows/screen.h"

namespace brek::standin {

// Keeps turning its picture, as a sign that something is being loaded.
class spinner_node : public node {
 public:
  explicit spinner_node(screen& owner) : node(owner) { owner.keep_updated(*this); }

  void update(milliseconds elapsed) override {
    constexpr seconds turn_time = 1.5s;
    transform().anchor = bounds().center();
    transform().rotation -= 360 * (elapsed / turn_time);
  }
};

}  // namespace brek::standin
