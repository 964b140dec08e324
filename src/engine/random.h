#pragma once

#include <iterator>

namespace brek {

class random_source {
 public:
  virtual ~random_source() = default;

  // A whole number from `low` to `high`, both included, each with the same chance.
  virtual int between(int low, int high) = 0;

  // One element of a list that is not empty.
  template <class List>
  const auto& pick(const List& list) {
    return *std::next(std::begin(list), between(0, static_cast<int>(std::size(list)) - 1));
  }
};

}  // namespace brek
