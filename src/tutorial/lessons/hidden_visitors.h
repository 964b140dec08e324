#pragma once

#include "tutorial/scoped.h"
#include "tutorial/tutorial.h"

namespace brek {

// Keeps the visitors out of a scene for as long as the result lives: they are invisible, but for the one who
// plays `in_scene`, and a tap on any of them counts as a tap on the fader.
scoped hide_all_npc(tutorial& ctx, const tutorial_npc& in_scene);

}  // namespace brek
