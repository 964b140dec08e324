#pragma once

#include <string_view>

namespace brek {

// Whether `pattern` occurs in `text`. "^" ties it to the start, "%d" is a digit, "[567]" one of those
// characters, "+" repeats what stands before it and ".*" is any text.
bool device_pattern_found(std::string_view pattern, std::string_view text);

}  // namespace brek
