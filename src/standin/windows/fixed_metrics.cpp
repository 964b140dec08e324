/*
 * Works out a text's size in one pass over its words, with a fixed advance per character, and
 * wraps as it goes. It needs no font, so equal input gives equal sizes.
 */
#include "standin/windows/fixed_metrics.h"

#include <algorithm>

#include "standin/windows/utf8.h"

namespace brek::standin {

screen_size fixed_metrics::measure(std::string_view text, const text_style& style, double width) const {
  const double advance = style.size * (style.bold ? 0.6 : 0.54);
  int lines = 1;
  double line = 0;
  double widest = 0;
  double gap = 0;
  while (true) {
    const auto end = text.find_first_of(" \n");
    const int letters = character_count(text.substr(0, end));
    const double word = letters * advance;
    // The first word of a line never breaks, or an overlong one would leave an empty line above
    // it. The gap before a word that breaks is dropped.
    const bool breaks = style.wrap && line > 0 && line + gap + word > width;
    lines += breaks;
    line = breaks ? word : line + gap + word;
    // A word longer than a line is broken between its letters, and then stands alone.
    const int per_line = std::max(1, static_cast<int>(width / advance));
    if (style.wrap && line > width && letters > per_line) {
      // With an advance of 6 and a width of 30, 5 letters fit. A word of 12 adds 11 / 5 = 2 lines,
      // and the last holds 2 letters, 12 wide.
      lines += (letters - 1) / per_line;
      widest = std::max(widest, per_line * advance);
      line = ((letters - 1) % per_line + 1) * advance;
    }
    widest = std::max(widest, line);
    if (end == std::string_view::npos) return {widest, lines * style.size * line_spacing};

    const bool new_line = text[end] == '\n';
    lines += new_line;
    if (new_line) line = 0;
    gap = new_line ? 0 : advance;
    text.remove_prefix(end + 1);
  }
}

}  // namespace brek::standin
