#pragma once

#include <algorithm>
#include <optional>

#include "engine/time.h"
#include "trade/market/sale_item.h"

namespace brek {

// A stepper button while it is held: single steps at first, then big ones through a wide range.
class sum_button {
 public:
  // `sign` is +1 or -1.
  sum_button(int value, whole_range bounds, int sign) : cur_val_(value), bounds_(bounds), sign_(sign) {}

  bool has_stepped() const { return counter_ > 0; }

  // The next value, when a step is due.
  std::optional<int> update_val(milliseconds tick) {
    constexpr milliseconds delta = 100ms;
    if (last_tick_ && tick - *last_tick_ <= delta) return {};
    last_tick_ = tick;
    return step();
  }

  int step() {
    constexpr int single_steps = 10;
    const double big_step = (bounds_.max - bounds_.min) / (sign_ > 0 ? 10.0 : 15.0);
    const double size = ++counter_ > single_steps ? std::max(big_step, 1.0) : 1;
    cur_val_ = static_cast<int>(std::clamp<double>(cur_val_ + sign_ * size, bounds_.min, bounds_.max));
    return cur_val_;
  }

 private:
  int cur_val_;
  whole_range bounds_;
  int sign_;
  int counter_ = 0;
  std::optional<milliseconds> last_tick_;
};

}  // namespace brek
