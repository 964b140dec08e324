#pragma once

#include "standin/assembly.h"

namespace brek::standin {

// The store, and the HUD's buttons for the daily gift and the running sales.
void add_offers(const assembly& with);

}  // namespace brek::standin
