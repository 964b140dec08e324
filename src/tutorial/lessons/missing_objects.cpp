/*
 * Looks up the object that a lesson needs and logs its absence, so that a lesson can end early
 * with a trace in the log.
 */
#include "tutorial/lessons/missing_objects.h"

#include "engine/concat.h"
#include "engine/devlog.h"
#include "engine/game_state.h"

namespace brek {

bool farm_lacks(tutorial& ctx, std::string_view type_name) { return !needed_object(ctx, type_name); }

std::optional<field_object> needed_object(tutorial& ctx, std::string_view type_name) {
  auto found = ctx.first_object(type_name);
  if (!found)
    ctx.engine.devlog().error(
        concat("[tutorial] the lesson needs an object of type ", type_name, ", and the farm has none"));
  return found;
}

// On a friend's farm the object's absence says nothing about the player's own, so the event isn't
// fired there.
void skip_lesson(tutorial& ctx, std::string_view missing_type, std::string_view quest_event) {
  ctx.engine.devlog().print(concat("not found object ", missing_type));
  if (ctx.engine.native().is_user_xml()) ctx.fire(quest_event);
}

}  // namespace brek
