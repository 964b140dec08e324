/*
 * Both functions eat the input view from the front and append to a separate result, so a
 * replacement is not scanned again.
 */
#include "core/text.h"

namespace brek {

std::string fill_placeholders(std::string_view text, std::initializer_list<std::string> arguments) {
  std::string result;
  const auto* argument = arguments.begin();
  while (!text.empty()) {
    // Tested first, so "%%d" gives "%d" and uses up no argument.
    if (text.starts_with("%%")) {
      result += '%';
      text.remove_prefix(2);
    } else if ((text.starts_with("%d") || text.starts_with("%s")) && argument != arguments.end()) {
      result += *argument++;
      text.remove_prefix(2);
    } else {
      result += text.front();
      text.remove_prefix(1);
    }
  }
  return result;
}

std::string replace_all(std::string_view text, std::string_view word, std::string_view replacement) {
  std::string result;
  // An empty word would match at 0 forever, hence the check. Replacing "aa" in "aaa" by "b" gives
  // "ba".
  for (auto at = text.find(word); !word.empty() && at != std::string_view::npos; at = text.find(word)) {
    result.append(text.substr(0, at)).append(replacement);
    text.remove_prefix(at + word.size());
  }
  return result.append(text);
}

}  // namespace brek
