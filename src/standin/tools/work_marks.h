#pragma once

#include "standin/tools/tool_kit.h"

namespace brek::standin {

// Where a factory's finished goods lie, from the first on.
rectangle placeholder_rect(const camera& view, const field_object& factory, int index);

// Shows on the player's field what is being built, who is hungry and what waits to be collected.
void add_work_marks(const tool_kit& kit, std::vector<sprite>& sprites);

}  // namespace brek::standin
