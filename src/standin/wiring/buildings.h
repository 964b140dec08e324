#pragma once

#include "standin/assembly.h"

namespace brek::standin {

// Opens the dialogs about a building: a factory's level, a build site's confirmation and a full shed's box.
void add_buildings(const assembly& with);

}  // namespace brek::standin
