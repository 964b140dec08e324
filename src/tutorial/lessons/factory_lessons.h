#pragma once

#include "tutorial/lesson.h"

namespace brek {

// Buying and building the milk factory, and the feed mill.
lesson brek_tutorial_stage_12();
lesson brek_tutorial_stage_14();

}  // namespace brek
