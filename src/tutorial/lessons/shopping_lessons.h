#pragma once

#include "tutorial/lesson.h"

namespace brek {

// Buying three cows, and three more plots.
lesson brek_tutorial_stage_7();
lesson brek_tutorial_stage_15();

}  // namespace brek
