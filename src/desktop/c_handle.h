#pragma once

#include <memory>

namespace brek::desktop {

template <auto Free>
struct c_deleter {
  void operator()(auto* object) const { Free(object); }
};

// Owns an object of a C library.
template <class T, auto Free>
using c_handle = std::unique_ptr<T, c_deleter<Free>>;

}  // namespace brek::desktop
