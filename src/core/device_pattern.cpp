/*
 * A small backtracking matcher for device patterns. `matches_start` takes one element off the
 * pattern and one character off the text, then calls itself on the rest; `matches_anywhere` tries
 * it at each position. Nothing ties a pattern to the end of the text, so "^iPad2,[567]" also
 * matches "iPad2,51".
 */
#include "core/device_pattern.h"

namespace brek {
namespace {

struct pattern_element {
  std::string_view characters;
  std::string_view rest;
};

// The pattern must not be empty. A "[" without a "]" after it stands for itself, as does a "."
// without a "*".
pattern_element first_element(std::string_view pattern) {
  if (pattern.starts_with("%d")) return {"0123456789", pattern.substr(2)};
  if (const auto end = pattern.find(']'); pattern.starts_with('[') && end != std::string_view::npos) {
    return {pattern.substr(1, end - 1), pattern.substr(end + 1)};
  }
  return {pattern.substr(0, 1), pattern.substr(1)};
}

bool matches_start(std::string_view pattern, std::string_view text);

bool matches_anywhere(std::string_view pattern, std::string_view text) {
  // The empty tail is tried too, so that ".*" matches an empty text.
  for (std::size_t start = 0; start <= text.size(); ++start) {
    if (matches_start(pattern, text.substr(start))) return true;
  }
  return false;
}

bool matches_start(std::string_view pattern, std::string_view text) {
  if (pattern.empty()) return true;
  if (pattern.starts_with(".*")) return matches_anywhere(pattern.substr(2), text);

  const auto [characters, rest] = first_element(pattern);
  if (text.empty() || characters.find(text.front()) == std::string_view::npos) return false;
  text.remove_prefix(1);
  if (!rest.starts_with('+')) return matches_start(rest, text);
  // Goes on past the "+" first, then tries one more repeat. With "%d+x" and "12x", the "1" is
  // taken, "x" fails on "2x", and the whole pattern then takes the "2" and finds the "x".
  return matches_start(rest.substr(1), text) || matches_start(pattern, text);
}

}  // namespace

bool device_pattern_found(std::string_view pattern, std::string_view text) {
  return pattern.starts_with('^') ? matches_start(pattern.substr(1), text) : matches_anywhere(pattern, text);
}

}  // namespace brek
