#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace brek {

// For figures that come from the server, where a plain cast is undefined. Cuts the fraction off and stops at
// the largest int of either sign; what is no number gives 0.
inline int to_int(double value) {
  constexpr double largest = std::numeric_limits<int>::max();
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -largest, largest));
}

}  // namespace brek
