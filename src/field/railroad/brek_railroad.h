#pragma once

#include <string_view>

#include "engine/interactive_object.h"

namespace brek {

// Lays the broken track for a platform's build site and the whole track for a platform; other types leave the
// track as it is.
void check_railroad(scene_factory& scene, std::string_view added_object_type);

}  // namespace brek
