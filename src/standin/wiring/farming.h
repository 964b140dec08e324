#pragma once

#include "standin/assembly.h"

namespace brek::standin {

// The field's tools and the shop.
void add_farming(const assembly& with);

}  // namespace brek::standin
