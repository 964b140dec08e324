#pragma once

#include <string_view>

#include "tutorial/tutorial.h"

// What a lesson does when the farm lacks the thing that it teaches on.
namespace brek {

// Logs the lack. A lesson then returns, which gives the player the farm back.
bool farm_lacks(tutorial& ctx, std::string_view type_name);
// The first object of the type, or the logged lack.
std::optional<field_object> needed_object(tutorial& ctx, std::string_view type_name);

// For a lesson without its building. At home its event is fired, so that the later quests still come.
void skip_lesson(tutorial& ctx, std::string_view missing_type, std::string_view quest_event);

}  // namespace brek
