#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/concat.h"

namespace brek {

// Fills "%d" and "%s" with the arguments in order and turns "%%" into "%". Anything else stays as it is, as
// does a placeholder with no argument left. Inserted text is never read as a format.
std::string fill_placeholders(std::string_view text, std::initializer_list<std::string> arguments);

template <class... Arguments>
std::string format_text(std::string_view text, const Arguments&... arguments) {
  return fill_placeholders(text, {to_text(arguments)...});
}

std::string replace_all(std::string_view text, std::string_view word, std::string_view replacement);

}  // namespace brek
