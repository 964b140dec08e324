#pragma once

#include "standin/assembly.h"

namespace brek::standin {

// The statistics card behind the house, and the language picker behind its button.
void add_farm_card(const assembly& with);

}  // namespace brek::standin
