#pragma once

#include "tutorial/lesson.h"

namespace brek {

// Sending the first order from the board, and taking its reward from the wagon.
lesson brek_tutorial_stage_46();
lesson brek_tutorial_stage_47();

}  // namespace brek
