#pragma once

#include "tutorial/lesson.h"

namespace brek {

// Making sour cream in the milk factory: ordering it, speeding it up and collecting it.
lesson brek_tutorial_stage_13();

}  // namespace brek
