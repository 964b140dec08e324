#include "standin/scene/farm_sign.h"

#include <algorithm>
#include <cmath>

namespace brek::standin {
namespace {

struct attempt {
  double size;
  double width;
  int lines;
};

// Smaller letters first, and a wider board only for what two lines of the smallest do not hold.
constexpr attempt attempts[] = {{0.9, 6.4, 2}, {0.8, 6.4, 2}, {0.7, 6.4, 2}, {0.7, 9.4, 3}};
constexpr double margin_across = 0.3;
constexpr double margin_up = 0.25;
constexpr screen_size smallest_board{7, 1.6};

int lines_of(screen_size measured, const text_style& style) {
  return static_cast<int>(std::lround(measured.h / (style.size * line_spacing)));
}

}  // namespace

farm_sign lay_out_sign(const text_measurer& metrics, std::string_view name, screen_point foot, double cell) {
  text_style style{.bold = true, .wrap = true};
  screen_size text{};
  for (const attempt& each : attempts) {
    style.size = each.size * cell;
    text = metrics.measure(name, style, each.width * cell);
    if (text.w <= each.width * cell && lines_of(text, style) <= each.lines) break;
  }
  const double width = std::max(smallest_board.w * cell, text.w + 2 * margin_across * cell);
  const double height = std::max(smallest_board.h * cell, text.h + 2 * margin_up * cell);
  // A taller board keeps its middle where a board of one line has it.
  const rectangle board{foot.x - width / 2, foot.y - (height - smallest_board.h * cell) / 2, width, height};
  const rectangle text_area{board.x + margin_across * cell, board.y + margin_up * cell,
                            board.w - 2 * margin_across * cell, board.h - 2 * margin_up * cell};
  return {board, text_area, style};
}

}  // namespace brek::standin
