/*
 * Groups farm plots into columns and turns these into a screen path that snakes over them, so the
 * end of one column lies near the start of the next. The points come from the camera's present
 * view, so a path has to be calculated again after a scroll.
 */
#include "tutorial/plot_paths.h"

#include <algorithm>
#include <utility>

#include "engine/devlog.h"
#include "engine/scene_view.h"

namespace brek {

plot_lines sort_farm_plots(services& services, std::vector<field_object> plots,
                           const field_object* first_sort_object) {
  if (plots.empty()) services.devlog().print("[tutorial:sort_farm_plots] nothing to sort");
  std::ranges::sort(plots, {},
                    [](const field_object& plot) { return std::pair(plot.position.x, -plot.position.y); });
  // Without a first plot, or with one not in the list, this is the end, and the second add_columns
  // call takes everything in sorted order.
  const auto first =
      first_sort_object ? std::ranges::find(plots, first_sort_object->id, &field_object::id) : plots.end();

  plot_lines lines;
  const auto add_columns = [&lines](auto from, auto to) {
    for (auto plot = from; plot != to; ++plot) {
      // The first test also protects lines.back() while there are no lines, and it keeps the
      // second range from joining the first one's last column. Starting in mid-column splits that
      // column: its earlier plots form the last line.
      if (plot == from || plot->position.x != lines.back().back().position.x) lines.emplace_back();
      lines.back().push_back(*plot);
    }
  };
  add_columns(first, plots.end());
  add_columns(plots.begin(), first);
  return lines;
}

screen_path calculate_plots_path(services& services, const plot_lines& lines) {
  screen_path path;
  bool backwards = false;
  for (const auto& line : lines) {
    for (const field_object& plot : line) path.push_back(cell_center(services, plot.position));
    // Reverses just the points that this line has added.
    if (backwards) std::reverse(path.end() - std::ssize(line), path.end());
    backwards = !backwards;
  }
  return path;
}

screen_point cell_center(services& services, cell_position cell) {
  const scene_camera& view = services.scene_view();
  return (view.field_to_screen(cell) + view.field_to_screen({cell.x + 1, cell.y + 1})) * 0.5;
}

}  // namespace brek
