#pragma once

#include "core/ui_utils.h"
#include "engine/boatman.h"
#include "field/boatman/boatman_rules.h"

namespace brek {

// Fills a row of the layout "ui_hire_hunter_cell". Without an offer it is the row that turns him down.
void fill_hire_row(ui_utils& ui, const ref<widget>& row, const std::optional<hire_offer>& offer);

// Fills a box of the layout "ui_hunter_box_item".
void fill_goods_box(ui_utils& ui, const ref<widget>& box, int type_id, boatman_group group);

}  // namespace brek
