#pragma once

#include "tutorial/lesson.h"

namespace brek {

// Feeding the cows, speeding them up, and milking them.
lesson brek_tutorial_stage_8();
lesson brek_tutorial_stage_9();
lesson brek_tutorial_stage_10();

}  // namespace brek
