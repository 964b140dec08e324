#pragma once

#include "tutorial/lesson.h"

namespace brek {

// The sheriff shows the market, the newspaper and the sawmill's build site.
lesson brek_tutorial_stage_66();
lesson brek_tutorial_stage_67();
lesson brek_tutorial_stage_68();

}  // namespace brek
