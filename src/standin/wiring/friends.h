#pragma once

#include "standin/assembly.h"

namespace brek::standin {

// The neighbour service, and the HUD's way to the friends' farms and to the friends hub.
void add_friends(const assembly& with);

}  // namespace brek::standin
