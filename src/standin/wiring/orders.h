/*
 * Declares the step that adds the orders board.
 */
#pragma once

#include "standin/assembly.h"

namespace brek::standin {

void add_orders(const assembly& with);

}  // namespace brek::standin
