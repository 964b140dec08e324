#include "tutorial/lessons/town_steps.h"

#include "engine/concat.h"
#include "engine/devlog.h"
#include "engine/game_state.h"
#include "engine/scene_view.h"
#include "engine/widget.h"
#include "tutorial/steps.h"

namespace brek {

void skip_lesson(tutorial& ctx, std::string_view missing_type, std::string_view quest_event) {
  ctx.engine.devlog().print(concat("not found object ", missing_type));
  if (ctx.engine.native().is_user_xml()) ctx.fire(quest_event);
}

task<> bring_into_view(tutorial& ctx, field_object building) {
  scene_camera& view = ctx.engine.scene_view();
  const rectangle screen = view.view_widget().rect();
  const rectangle clear_of_hud{screen.w / 4, screen.h / 4, screen.w / 2, screen.h / 2};
  if (clear_of_hud.contains(screen_center(ctx, building))) co_return;

  view.focus_on_object(building);
  while (!view.scroll_complete()) co_await next_frame("the camera's scroll");
}

}  // namespace brek
