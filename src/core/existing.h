#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/concat.h"

namespace brek {

// The value of an optional that has to be set by now; without one, an error that names `what`.
template <class T>
T& existing(std::optional<T>& value, std::string_view what) {
  if (!value) throw std::logic_error(concat(what, " is not there"));
  return *value;
}

template <class T>
const T& existing(const std::optional<T>& value, std::string_view what) {
  if (!value) throw std::logic_error(concat(what, " is not there"));
  return *value;
}

// What a lookup has to find by now; without it, an error that names `what`.
template <class T>
T& existing(T* found, std::string_view what) {
  if (!found) throw std::logic_error(concat(what, " is not there"));
  return *found;
}

// Moves the value out and leaves the optional empty.
template <class T>
T take(std::optional<T>& slot, std::string_view what) {
  T value = std::move(existing(slot, what));
  slot.reset();
  return value;
}

}  // namespace brek
