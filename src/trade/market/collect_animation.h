#pragma once

#include "engine/services.h"
#include "engine/widget.h"

namespace brek {

// Turns a sold box into a free one: the price fades and the buyer's badge falls into the crate.
void play_collect_animation(services& services, widget& box);

}  // namespace brek
