#pragma once

#include <vector>

#include "engine/field.h"
#include "engine/guidance.h"
#include "engine/services.h"

namespace brek {

using plot_lines = std::vector<std::vector<field_object>>;

// The columns of equal x, each by descending y, taken in a circle from the first plot on.
plot_lines sort_farm_plots(services& services, std::vector<field_object> plots,
                           const field_object* first_sort_object = nullptr);

// Along the lines, every second one backwards.
screen_path calculate_plots_path(services& services, const plot_lines& lines);

screen_point cell_center(services& services, cell_position cell);

}  // namespace brek
