#pragma once

#include "tutorial/lesson.h"

namespace brek {

// The sheriff's welcome, and the repairs of the three ruins.
lesson brek_tutorial_stage_1();
lesson brek_tutorial_stage_restore_bcd();
lesson brek_tutorial_stage_restore_barn();
lesson brek_tutorial_stage_restore_silo();

}  // namespace brek
