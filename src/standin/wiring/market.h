/*
 * Declares the step that adds the market and its dialog.
 */
#pragma once

#include "standin/assembly.h"

namespace brek::standin {

void add_market(const assembly& with);

}  // namespace brek::standin
