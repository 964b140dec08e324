#pragma once

#include "tutorial/lesson.h"

namespace brek {

// Harvesting corn, sowing corn, and sowing clover.
lesson brek_tutorial_stage_2();
lesson brek_tutorial_stage_3();
lesson brek_tutorial_stage_16();

}  // namespace brek
