#pragma once

#include "tutorial/tutorial.h"

// Steps of the late lessons, before which the player has had the run of the farm.
namespace brek {

// Follows up a flight that has missed the building, because the player has moved it.
task<> bring_into_view(tutorial& ctx, field_object building);

}  // namespace brek
