#pragma once

#include "desktop/painter.h"
#include "standin/engine.h"

namespace brek::desktop {

// Runs the game in a window until that is closed. The mouse is the finger; without a display it raises an
// error.
void run_in_window(standin::engine& game, painter& picture);

}  // namespace brek::desktop
