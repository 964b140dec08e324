/*
 * Declares the step that adds the scene stage.
 */
#pragma once

#include "standin/assembly.h"

namespace brek::standin {

void add_scene_objects(const assembly& with);

}  // namespace brek::standin
