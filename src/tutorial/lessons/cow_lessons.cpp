/*
 * Teaches the player to feed the cows, speed them up and milk them. Each lesson ends at once on a
 * farm without cows; otherwise it brings the sheriff to the yard and allows one action on cows in
 * one state. Feeding and milking hand a tool and a function that finds the cows to the shared
 * sweep, while speeding up runs its own demonstration of single taps. The permission lives in an
 * inner block, so it has ended before the closing pause and the wait for the player to let go.
 */
#include "tutorial/lessons/cow_lessons.h"

#include "engine/field_tools.h"
#include "engine/scene_view.h"
#include "tutorial/lessons/missing_objects.h"
#include "tutorial/lessons/tool_sweep.h"
#include "tutorial/tool_waits.h"

namespace brek {
namespace {

using enum qvn_object_state;

constexpr auto cow_type = "cow";
// Serves both as the count of the two sweeps and as the quest progress at which the speeding up
// ends.
constexpr int max_cows = 3;

constexpr tool_sweep feed{.picture = "cow_feed_image",
                          .bubble_tag = "ui_animal_bubble",
                          .count = max_cows,
                          .refits_side_bubble = true};
constexpr tool_sweep pail{"cow_milk_image", "ui_animal_bubble", max_cows};

task<npc_handle> meet_at_yard(tutorial& ctx) {
  return open_lesson(ctx, {"sheriff", {stand_at_end_of("tutorial_npc_track_stage_7.xml")}},
                     "camera_stage_5_1");
}

// The callers keep the result in a variable of the teaching block, because the permission is tied
// to its life.
scoped allow_cows(tutorial& ctx, qvn_object_state state, qvn_action action) {
  ctx.fader.grab_field();
  ctx.gating.allowed_state = state;
  return allow(ctx, cow_type, action);
}

// Aims two field units along y from the cow's position: a cow at (10, 5) is pointed at through
// (10, 7).
screen_point muzzle_of(tutorial& ctx, const field_object& cow) {
  return ctx.engine.scene_view().field_to_screen({cow.position.x, cow.position.y + 2});
}

auto get_cow_positions(tutorial& ctx, qvn_object_state state,
                       screen_point (*point_of)(tutorial&, const field_object&)) {
  // The cows are looked up anew on every call, so one that has left the state, such as a cow just
  // fed, drops out of the path. With none left the path is empty. The function refers to ctx and
  // must not outlive it.
  return [&ctx, state, point_of] {
    sweep_targets cows;
    for (const field_object& cow : ctx.get_objects(cow_type, state)) cows.path.push_back(point_of(ctx, cow));
    return cows;
  };
}

task<> feed_cows(tutorial& ctx, const lesson_texts& texts) {
  if (farm_lacks(ctx, cow_type)) co_return;
  const auto sheriff = co_await meet_at_yard(ctx);
  {
    ctx.cursor.stop_and_hide_cursor();
    const auto allowed = allow_cows(ctx, animal_state_hungry, qvn_action::action_pick);
    ctx.gating.allowed_tags.insert("multi_button#cow_feed");
    co_await wait_for(0.5s, "the player to look around");
    auto bubble = ctx.show_npc_bubble(sheriff, {.text = texts["*begin"], .side = true});
    co_await teach_sweep(ctx, texts, bubble, feed, get_cow_positions(ctx, animal_state_hungry, muzzle_of));
  }
  co_await wait_for(1.5s, "the cows to eat");
  co_await ctx.wait_release_capture();
}

// The button of the cow's open bubble, while a finger could reach it, or the cow.
std::optional<screen_point> speed_up_target(tutorial& ctx, bool bubble_up, const field_object& cow) {
  if (!bubble_up) return screen_center(ctx, cow);
  const auto button = get_item(ctx.engine, {"ui_progress_bubble", "speedup_button"});
  // On an empty result the caller skips this tap and looks again in the next frame.
  return button ? tap_point(ctx.engine, *button) : std::nullopt;
}

// True when the condition has cut the cursor's demonstration short.
template <class Condition>
task<bool> wait_cursor_animating(tutorial& ctx, Condition complete_condition) {
  // The condition is tested before each wait, so a change is noticed without letting another frame
  // pass. False means that the demonstration played to its end.
  while (ctx.cursor.animating()) {
    if (complete_condition()) co_return true;
    co_await next_frame("a cow to be sped up");
  }
  co_return false;
}

// Taps a producing cow, or the button of her open bubble, until the bubble opens or closes. The cow is looked
// up for every tap, since she may finish by herself.
task<> show_speed_up_taps(tutorial& ctx, bool bubble_up) {
  ctx.cursor.stop_and_hide_cursor();
  // The targets are screen points, so they are worked out only once the camera is at rest.
  co_await ctx.camera.wait_camera_animation();
  if (bubble_up) ctx.cursor.raise();

  const auto producing_cow = [&] { return ctx.first_object(cow_type, animal_state_make_product); };
  // Also true when no cow is producing any more, as there is then nothing left to point at.
  const auto is_outdated = [&] { return is_tool_bubble_up(ctx) != bubble_up || !producing_cow(); };
  do {
    // Returning here leaves the other state of the bubble to the other demonstration of the pair
    // in speed_up_cows.
    if (is_tool_bubble_up(ctx) != bubble_up) co_return;
    const auto cow = producing_cow();
    if (const auto target = cow ? speed_up_target(ctx, bubble_up, *cow) : std::nullopt) {
      ctx.cursor.animate_one_tap(*target);
      // The cursor may still be in flight at this point. It is stopped when the next demonstration
      // starts, or at the end of speed_up_cows.
      if (co_await wait_cursor_animating(ctx, is_outdated)) co_return;
    }
    // Also needed when there was no target: without it the loop would spin and never give the
    // frame back.
    co_await next_frame("a producing cow");
  } while (ctx.get_tutorial_quest_progress() < max_cows);
}

task<> speed_up_cows(tutorial& ctx, const lesson_texts& texts) {
  if (farm_lacks(ctx, cow_type)) co_return;
  const auto sheriff = co_await meet_at_yard(ctx);
  {
    auto bubble = ctx.show_npc_bubble(sheriff, {texts["*begin"]});
    const auto allowed = allow_cows(ctx, animal_state_make_product, qvn_action::action_show_craft_menu);
    ctx.cursor.stop_and_hide_cursor();
    // One function serves both cases: true demonstrates the tap on the button in the open bubble,
    // false the tap on the cow that opens it.
    const tool_demonstrations taps{.show_tool_func = [&ctx] { return show_speed_up_taps(ctx, true); },
                                   .move_tool_func = [&ctx] { return show_speed_up_taps(ctx, false); },
                                   .sync_mode = true};
    // Waits in two stages with the same demonstrations: after the first cow the advice changes,
    // and the second wait lasts until the progress reaches three.
    co_await wait_quests_progress(ctx, 1, taps);
    bubble.destroy();
    bubble = ctx.show_npc_bubble(sheriff, {texts["*do"]});
    co_await wait_quests_progress(ctx, max_cows, taps);
    // The last cow may be done in the middle of a demonstrated tap, which would otherwise play on.
    ctx.cursor.stop_and_hide_cursor();
  }
  co_await wait_for(1.5s, "the milk to be seen");
  co_await ctx.wait_release_capture();
}

task<> milk_cows(tutorial& ctx, const lesson_texts& texts) {
  if (farm_lacks(ctx, cow_type)) co_return;
  const auto sheriff = co_await meet_at_yard(ctx);
  ctx.engine.tools().hide_active_tool();
  {
    auto bubble = ctx.show_npc_bubble(sheriff, {.text = texts["*begin"], .side = true});
    ctx.cursor.stop_and_hide_cursor();
    const auto allowed = allow_cows(ctx, animal_state_product_ready, qvn_action::action_pick);
    ctx.gating.allowed_tags.insert("multi_button#cow_pick_tool_icon");
    co_await wait_for(0.5s, "the player to read");
    // The pail is led over the middle of each cow, whereas the feed goes to the point that
    // muzzle_of gives.
    co_await teach_sweep(ctx, texts, bubble, pail,
                         get_cow_positions(ctx, animal_state_product_ready, screen_center));
  }
  co_await wait_for(0.5s, "the milk to be stored");
  co_await ctx.wait_release_capture();
}

}  // namespace

// feed_cows shows only "*begin" itself. It passes the whole set to teach_sweep, so "*do" must stay
// in it.
lesson brek_tutorial_stage_8() {
  return {"tutorial_stage_feeding_cows",
          {{"*begin", "Сытая корова даёт молоко. Нажми на корову и перетащи на неё появившийся корм."},
           {"*do", "Проведи кормом по всем коровам, чтобы накормить их."}},
          feed_cows};
}

// Here speed_up_cows shows both texts itself, "*do" once the first cow is done.
lesson brek_tutorial_stage_9() {
  return {"tutorial_stage_accelerate_cows",
          {{"*begin", "Ждать молока необязательно. Нажми на корову, а затем на кнопку «Ускорить»."},
           {"*do", "Вот так! Теперь ускорь остальных коров."}},
          speed_up_cows};
}

lesson brek_tutorial_stage_10() {
  return {
      "tutorial_stage_harvesting_milk",
      {{"*begin", "Коровы готовы дать молоко! Нажми на сытую корову и перетащи на неё появившееся ведро."},
       {"*do", "Проведи ведром по остальным коровам и собери всё молоко."}},
      milk_cows};
}

}  // namespace brek
