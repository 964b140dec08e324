/*
 * Collects the string literals of the sources, each with the call and the argument position where
 * it stands. A single pass over the characters of each file keeps a stack of open brackets, and a
 * literal belongs to the innermost one. It is no parser: it knows only quotes, line comments,
 * brackets and commas. The tree is read once, and all callers share the result.
 */
#include "source_literals.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "desktop/bundle_folder.h"

namespace brek::test {
namespace {

namespace fs = std::filesystem;

// The cast is needed because `isalnum` is undefined for negative values, which a plain `char` may
// hold.
bool is_word(char letter) { return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_'; }

// Gives the name that touches the end of the code, as "load" for "x.load", and nothing when a
// space or a sign comes last.
std::string_view last_word(std::string_view code) {
  auto start = code.size();
  while (start > 0 && is_word(code[start - 1])) --start;
  return code.substr(start);
}

// Steps over a backslash together with the letter after it, so an escaped quote does not end the
// literal.
std::size_t closing_quote(std::string_view code, std::size_t opening) {
  auto at = opening + 1;
  while (at < code.size() && code[at] != code[opening]) at += code[at] == '\\' ? 2 : 1;
  return at;
}

void scan(const std::string& file, std::string_view code, std::vector<source_literal>& found) {
  struct bracket {
    std::string call;
    int argument = 0;
  };
  // The first entry stands for code outside all brackets. It is never popped, so `back()` is valid
  // even after a stray closing bracket.
  std::vector<bracket> open(1);
  for (std::size_t at = 0; at < code.size(); ++at) {
    const char letter = code[at];
    const std::string_view before = code.substr(0, at);
    if (letter == '/' && before.ends_with('/')) {
      at = std::min(code.find('\n', at), code.size());
    } else if (letter == '\'' && last_word(before).empty()) {
      // A quote right after a word is a digit separator, as in 1'000, and does not come here.
      at = closing_quote(code, at);
    } else if (letter == '"') {
      at = closing_quote(code, at);
      // `before` still ends at the opening quote, while `at` has moved on to the closing one.
      const auto text = code.substr(before.size() + 1, at - before.size() - 1);
      if (!before.ends_with("== ") && !before.ends_with("!= "))
        found.push_back({std::string(text), file, open.back().call, open.back().argument});
    } else if (letter == '(' || letter == '{' || letter == '[') {
      // Braces and square brackets get an entry without a name, so their commas do not count for
      // the call around them: in f({a, b}, "x") the literal is argument 1.
      open.push_back({std::string(letter == '(' ? last_word(before) : "")});
    } else if ((letter == ')' || letter == '}' || letter == ']') && open.size() > 1) {
      open.pop_back();
    } else if (letter == ',') {
      ++open.back().argument;
    }
  }
}

}  // namespace

const std::vector<source_literal>& source_literals() {
  static const auto all = [] {
    const fs::path folder = fs::path(desktop::bundle_folder()).parent_path() / "src";
    std::vector<source_literal> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      std::ostringstream code;
      code << std::ifstream(entry.path()).rdbuf();
      scan(entry.path().lexically_relative(folder).string(), code.str(), found);
    }
    return found;
  }();
  return all;
}

}  // namespace brek::test
