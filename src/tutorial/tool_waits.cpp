#include "tutorial/tool_waits.h"

namespace brek {
namespace {

// The demonstration vanishes when the player takes the tool, and is due again if the bubble outlasts the
// drag.
void watch_tool_drag(tutorial& ctx, const std::shared_ptr<bool>& trigger) {
  ctx.events.set_event_callback("bubble:move_tool", [&ctx] { ctx.cursor.stop_at_once(); });
  ctx.events.set_event_callback("bubble:move_tool_end",
                                [&ctx, trigger] { *trigger = is_tool_bubble_up(ctx); });
}

}  // namespace

bool is_tool_bubble_up(const tutorial& ctx) {
  return static_cast<bool>(ctx.widget_is_visible("tool_bubble"));
}

task<> demonstrate_until(tutorial& ctx, std::function<bool()> is_complete,
                         tool_demonstrations demonstrations) {
  // The tool's demonstration is the next one due. Shared, since the callbacks outlast this wait.
  const auto trigger = std::make_shared<bool>(is_tool_bubble_up(ctx));
  int progress = ctx.get_tutorial_quest_progress();
  while (!is_complete()) {
    const bool bubble_up = is_tool_bubble_up(ctx);
    // A late answer may have served the very object that the cursor points at.
    const int progress_before = std::exchange(progress, ctx.get_tutorial_quest_progress());
    if (progress != progress_before && !bubble_up) *trigger = false;
    if (bubble_up == *trigger || demonstrations.sync_mode) {
      if (bubble_up) watch_tool_drag(ctx, trigger);
      co_await (bubble_up ? demonstrations.show_tool_func : demonstrations.move_tool_func)();
      *trigger = !bubble_up;
    }
    co_await next_frame(bubble_up ? "the bubble's tool to be used" : "an object's bubble to be opened");
  }
}

task<> wait_quests_progress(tutorial& ctx, int num, tool_demonstrations demonstrations) {
  return demonstrate_until(
      ctx, [&ctx, num] { return ctx.get_tutorial_quest_progress() >= num; }, std::move(demonstrations));
}

task<> wait_quests_factory_progress(tutorial& ctx, qvn_object_state num_state, std::string type_object,
                                    tool_demonstrations demonstrations) {
  return demonstrate_until(
      ctx, [=, &ctx] { return ctx.first_object(type_object, num_state).has_value(); },
      std::move(demonstrations));
}

}  // namespace brek
