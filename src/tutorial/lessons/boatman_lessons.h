#pragma once

#include "tutorial/lesson.h"

namespace brek {

// The boatman's arrival, his first search, and the goods that he brings back.
lesson brek_tutorial_stage_100();
lesson brek_tutorial_stage_101();
lesson brek_tutorial_stage_102();

}  // namespace brek
