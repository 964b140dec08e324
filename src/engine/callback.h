#pragma once

#include <functional>
#include <utility>

#include "engine/ref.h"

namespace brek {

using callback = std::function<void()>;

// Calls `function` unless it is empty. It works on a copy, so a callback may replace or destroy itself.
template <class... Parameters, class... Arguments>
void dispatch(std::function<void(Parameters...)> function, Arguments&&... arguments) {
  if (function) function(std::forward<Arguments>(arguments)...);
}

// Wraps late work that touches `owner`: it is dropped once the owner is closed.
template <class Function>
auto guard(tracked& owner, Function function) {
  return [owner = ref<tracked>(owner), function = std::move(function)](auto&&... arguments) {
    if (owner) function(std::forward<decltype(arguments)>(arguments)...);
  };
}

}  // namespace brek
