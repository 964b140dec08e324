/*
 * Teaches a sweeping tool by handing two demonstrations, one for the tool and one for the object,
 * to a wait that lasts until quest progress reaches the sweep's count.
 */
#include "tutorial/lessons/tool_sweep.h"

#include "tutorial/tool_waits.h"

namespace brek {

task<> teach_sweep(tutorial& ctx, const lesson_texts& texts, npc_bubble& bubble, tool_sweep sweep,
                   std::function<sweep_targets()> targets) {
  const carried_tool tool = give_cursor_tool(ctx, sweep.picture, {sweep.bubble_tag});
  // NOLINTNEXTLINE(*-capturing-lambda-coroutines): the wait keeps the closure while it runs.
  const auto show_tool = [&]() -> task<> {
    bubble.set_text(texts["*do"]);
    ctx.cursor.stop_and_hide_cursor();
    // The targets are asked for after the camera has stopped, so their screen points match the
    // final view.
    co_await ctx.camera.wait_camera_animation();
    show_sweep(ctx, tool, targets().path, sweep.sweep_time);
  };
  // NOLINTNEXTLINE(*-capturing-lambda-coroutines): the wait keeps the closure while it runs.
  const auto show_object = [&]() -> task<> {
    if (sweep.refits_side_bubble) bubble.bubble_settings({.text = texts["*begin"], .side = true});
    bubble.set_text(texts["*begin"]);
    ctx.cursor.stop_and_hide_cursor();
    const auto [path, to_tap] = targets();
    // With no objects left the path is empty and nothing is pointed at. Otherwise to_tap must be a
    // valid index, as it is not checked here.
    if (!path.empty()) point_at(ctx, path[to_tap], cursor_side::top_right, sweep.pointing_delay);
    co_return;
  };
  co_await wait_quests_progress(ctx, sweep.count, {show_tool, show_object});
  ctx.cursor.stop_and_hide_cursor();
}

}  // namespace brek
