#pragma once

#include <cstddef>

namespace brek::test {

// Grows with every allocation. It needs the address sanitizer.
std::size_t allocation_count();

template <class Function>
std::size_t allocations_in(Function function) {
  const std::size_t before = allocation_count();
  function();
  return allocation_count() - before;
}

}  // namespace brek::test
