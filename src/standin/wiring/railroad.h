/*
 * Declares the step that adds the railway and its trains.
 */
#pragma once

#include "standin/assembly.h"

namespace brek::standin {

void add_railroad(const assembly& with);

}  // namespace brek::standin
