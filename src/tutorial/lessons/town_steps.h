#pragma once

#include <string>

#include "tutorial/tutorial.h"

// Steps of the late lessons, before which the player has had the run of the farm.
namespace brek {

// For a lesson without its building. At home its event is fired, so that the later quests still come.
void skip_lesson(tutorial& ctx, std::string_view missing_type, std::string_view quest_event);

// Follows up a flight that has missed the building, because the player has moved it.
task<> bring_into_view(tutorial& ctx, field_object building);

}  // namespace brek
