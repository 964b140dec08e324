#pragma once

#include "core/ui_utils.h"
#include "engine/services.h"
#include "field/level_crossing.h"

namespace brek {

// The modules that live as long as the game, in the order in which they start.
struct actors {
  explicit actors(services& services) : ui(services) {}

  ui_utils ui;
  level_crossing crossing;
};

}  // namespace brek
