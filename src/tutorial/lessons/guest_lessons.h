#pragma once

#include "tutorial/lesson.h"

namespace brek {

// The country girl's two calls: she asks the farm's name, and comes back with the first order.
lesson brek_tutorial_stage_11();
lesson brek_tutorial_stage_17();

}  // namespace brek
