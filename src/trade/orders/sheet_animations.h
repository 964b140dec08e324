#pragma once

#include "engine/services.h"
#include "engine/widget.h"

namespace brek {

// Each takes the cell that holds the sheet.

void show_item_select_animation(services& services, const ref<widget>& cell);
// Without `show_name` the sheet arrives with a clock in place of its name and rewards.
void show_animation_new_order(services& services, const ref<widget>& cell, bool show_name);
void show_animation_cancel_order(services& services, const ref<widget>& cell);
void stop_sheet_animations(services& services, const ref<widget>& cell);

}  // namespace brek
