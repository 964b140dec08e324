/*
 * Declares the step that adds the boatman service.
 */
#pragma once

#include "standin/assembly.h"

namespace brek::standin {

void add_boatman(const assembly& with);

}  // namespace brek::standin
