#pragma once

#include <utility>

#include "engine/callback.h"

namespace brek {

// Undoes something when its scope is left, be it at the lesson's end or because the lesson was cancelled.
class [[nodiscard]] scoped {
 public:
  explicit scoped(callback undo) : undo_(std::move(undo)) {}
  scoped(scoped&& other) noexcept : undo_(std::exchange(other.undo_, {})) {}
  scoped& operator=(scoped&&) = delete;
  ~scoped() { end(); }

  void end() { dispatch(std::exchange(undo_, {})); }

 private:
  callback undo_;
};

}  // namespace brek
