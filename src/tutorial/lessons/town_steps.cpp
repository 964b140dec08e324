/*
 * Scrolls the scene to a building only when its centre lies outside the middle of the view, and
 * then waits for the scroll to end.
 */
#include "tutorial/lessons/town_steps.h"

#include "engine/scene_view.h"
#include "engine/widget.h"
#include "tutorial/steps.h"

namespace brek {

task<> bring_into_view(tutorial& ctx, field_object building) {
  scene_camera& view = ctx.engine.scene_view();
  const rectangle screen = view.view_widget().rect();
  // On a 1000 by 600 view this spans x 250 to 750 and y 150 to 450.
  const rectangle clear_of_hud{screen.w / 4, screen.h / 4, screen.w / 2, screen.h / 2};
  if (clear_of_hud.contains(screen_center(ctx, building))) co_return;

  view.focus_on_object(building);
  while (!view.scroll_complete()) co_await next_frame("the camera's scroll");
}

}  // namespace brek
