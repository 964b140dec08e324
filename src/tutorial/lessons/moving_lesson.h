#pragma once

#include "engine/field.h"
#include "tutorial/lesson.h"

namespace brek {

// Where the lesson has the building put: beside its old place, by its depth and one cell more.
struct move_target {
  cell_rect place;
  field_point middle;  // Where the arrow and the cursor aim.
};

move_target move_target_of(const field_object& building);

// The move tool, taught on the milk factory.
lesson brek_tutorial_stage_65();

}  // namespace brek
