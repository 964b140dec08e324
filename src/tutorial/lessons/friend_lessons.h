#pragma once

#include "tutorial/lesson.h"

namespace brek {

// Mery comes by and the friends panel leads to her farm; there, her market and the way home.
lesson brek_tutorial_stage_53();
lesson brek_tutorial_stage_56();

}  // namespace brek
