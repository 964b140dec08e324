#pragma once

#include <locale>
#include <optional>
#include <sstream>
#include <string>

namespace brek {

// None unless the whole text, blanks apart, is one number of this type.
template <class Number>
std::optional<Number> parse_number(const std::string& text) {
  std::istringstream stream(text);
  stream.imbue(std::locale::classic());
  Number number{};
  char rest = 0;
  if (!(stream >> number) || stream >> rest) return {};
  return number;
}

}  // namespace brek
