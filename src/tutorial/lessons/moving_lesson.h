#pragma once

#include "tutorial/lesson.h"

namespace brek {

// The move tool, taught on the milk factory.
lesson brek_tutorial_stage_65();

}  // namespace brek
