/*
 * Checks text formatting and replacement with arbitrary input.
 */
#include "core/text.h"
#include "fuzz/fuzzing.h"

namespace brek::test {

void fuzz(std::string_view input) {
  const std::string filled = format_text(input, input, -1);
  // Without a percent sign there is nothing to fill in.
  require(input.find('%') != std::string_view::npos || filled == input);
  require(format_text("%s", input) == input);
  require(replace_all(input, "count", "count") == input);
}

}  // namespace brek::test
