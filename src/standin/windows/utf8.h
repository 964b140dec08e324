/*
 * Counts and cuts UTF-8 text by characters instead of bytes.
 */
#pragma once

#include <algorithm>
#include <string_view>

namespace brek::standin {

// A byte of the form 10xxxxxx continues a character; any other one starts it.
inline bool starts_character(char byte) { return (byte & 0xc0) != 0x80; }

inline int character_count(std::string_view text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), starts_character));
}

// Cuts in front of the first surplus character: "éa" with a count of 1 ends after two bytes.
inline std::string_view first_characters(std::string_view text, int count) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (starts_character(text[at]) && count-- <= 0) return text.substr(0, at);
  }
  return text;
}

}  // namespace brek::standin
