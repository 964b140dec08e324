/*
 * Builds one string from its arguments in order: "a" and 7 give "a7".
 */
#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace brek {

inline std::string to_text(std::string_view text) { return std::string(text); }
// A char is a number here too: 'a' gives "97".
std::string to_text(std::integral auto number) { return std::to_string(number); }

// Joins texts and whole numbers.
template <class... Parts>
std::string concat(const Parts&... parts) {
  std::string text;
  ((text += to_text(parts)), ...);
  return text;
}

}  // namespace brek
