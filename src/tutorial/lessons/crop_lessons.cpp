/*
 * Teaches harvesting corn, sowing corn and sowing clover, all as sweeps of a tool over the farm
 * plots. A lesson ends at once when the farm has no plots; otherwise the sheriff appears with his
 * advice, one action on the plots is allowed, and the shared sweep takes over. It gets its targets
 * from a function that finds the plots in the wanted state whenever it is called. The two corn
 * lessons share their opening, while clover has its own. The permission ends with the inner block,
 * before the wait for the player to let go.
 */
#include "tutorial/lessons/crop_lessons.h"

#include "engine/device.h"
#include "engine/field_tools.h"
#include "field/visitors/npc_logic.h"
#include "tutorial/lessons/missing_objects.h"
#include "tutorial/lessons/tool_sweep.h"
#include "tutorial/plot_paths.h"

namespace brek {
namespace {

// This name finds the plots among the farm's objects, while the tag below is what the permission
// is given for.
constexpr auto plot_type = "farm_plot";
constexpr auto plot_tag = "energy_farm_plot_base";
// The sheriff walks this track in the harvest lesson and stands at its end in the sowing lesson,
// so he is found where the walk left him.
constexpr auto corn_track = "tutorial_npc_track_stage_4.xml";

// The third value is the number of plots: six for either corn lesson, three for clover.
constexpr tool_sweep sickle{"icon_tool_sickle", "ui_harvesting_bubble", 6, 1.5s};
constexpr tool_sweep corn_seed{"corn_image", "ui_seeding_bubble", 6, 1.5s};
constexpr tool_sweep clover_seed{"clover_image", "ui_seeding_bubble", 3, 1s, 0.2s};

// The tap goes to the last plot of the first column.
auto plots_in(tutorial& ctx, qvn_object_state state) {
  return [&ctx, state]() -> sweep_targets {
    // Sorted anew on every call, because the result depends on the object selected at that moment
    // as well as on the plots still in the state.
    const plot_lines columns = sort_farm_plots(ctx.engine, ctx.get_objects(plot_type, state),
                                               ctx.engine.tools().get_selected_object());
    // Needed before columns.front() below. The caller gets an empty path when no plot is left in
    // the state.
    if (columns.empty()) return {};
    // The second value is an index into the path: a first column of four plots gives 3.
    return {calculate_plots_path(ctx.engine, columns), columns.front().size() - 1};
  };
}

// Returns with the sheriff's advice on screen.
task<npc_bubble> meet_at_corn(tutorial& ctx, const lesson_texts& texts, npc_step arrival,
                              std::string flight) {
  take_screen(ctx);
  ctx.fader.set_hole_all();
  const auto sheriff = co_await walk_in(ctx, {"sheriff", {std::move(arrival)}}, std::move(flight));
  // Set only after the walk-in has finished, just before the advice appears.
  ctx.fader.set_click_action(fader_click);
  // The bubble stands on the left on phones only.
  co_return ctx.show_npc_bubble(sheriff, {.text = texts["*begin"], .left = ctx.engine.device().is_phone});
}

task<> harvest_corn(tutorial& ctx, const lesson_texts& texts) {
  if (farm_lacks(ctx, plot_type)) co_return;
  {
    auto bubble = co_await meet_at_corn(ctx, texts, walk_along(corn_track), "camera_stage_4");
    ctx.fader.set_hole_all();
    // Comes after the hole is set, so that the field has the fader's focus when the sweep begins.
    ctx.fader.grab_field();
    ctx.cursor.stop_and_hide_cursor();
    const auto allowed = allow(ctx, plot_tag, qvn_action::action_pick);
    // Two tags are let through for the sickle, where the sowing lessons need one for their seed.
    ctx.gating.allowed_tags.insert({"multi_button#icon_tool_sickle", "multi_button#sickle"});
    co_await teach_sweep(ctx, texts, bubble, sickle, plots_in(ctx, qvn_object_state::plot_state_ripe));
  }
  co_await ctx.wait_release_capture();
}

task<> sow_corn(tutorial& ctx, const lesson_texts& texts) {
  if (farm_lacks(ctx, plot_type)) co_return;
  {
    auto bubble = co_await meet_at_corn(ctx, texts, stand_at_end_of(corn_track), "camera_stage_4_1");
    ctx.cursor.stop_and_hide_cursor();
    ctx.fader.grab_field();
    const auto allowed = allow(ctx, plot_tag, qvn_action::action_put);
    ctx.gating.allowed_tags.insert("multi_button#corn_seed");
    // The pause runs through the cursor's own queue, and the loop below waits for it to run out.
    // If no cursor can be built, nothing is queued, animating() is false and the lesson goes
    // straight on.
    ctx.cursor.wait(2s);
    while (ctx.cursor.animating()) co_await next_frame("the cursor's pause");
    co_await teach_sweep(ctx, texts, bubble, corn_seed, plots_in(ctx, qvn_object_state::plot_state_empty));
  }
  co_await ctx.wait_release_capture();
  // Spoken only after the player has let go, since the finger may still be down from the sweep.
  co_await say(ctx, {"sheriff", texts["*dialog"]});
}

task<> sow_clover(tutorial& ctx, const lesson_texts& texts) {
  if (farm_lacks(ctx, plot_type)) co_return;
  take_screen(ctx);
  ctx.fader.set_hole_all();
  // The walk is awaited before the camera sets off, whereas the corn lessons hand both to walk_in
  // together.
  const auto sheriff = co_await ctx.show_npc({"sheriff", {walk_along("tutorial_npc_track_stage_15.xml")}},
                                             {.skipifexist = true});
  ctx.fader.set_click_action(fader_click);
  co_await fly(ctx, "camera_stage_16");
  {
    auto bubble = ctx.show_npc_bubble(sheriff, {.text = texts["*begin"], .side = true});
    ctx.cursor.stop_and_hide_cursor();
    ctx.fader.grab_field();
    const auto allowed = allow(ctx, plot_tag, qvn_action::action_put);
    ctx.gating.allowed_tags.insert("multi_button#clover_seed");
    co_await wait_for(1s, "the player to read");
    co_await teach_sweep(ctx, texts, bubble, clover_seed, plots_in(ctx, qvn_object_state::plot_state_empty));
  }
  co_await ctx.wait_release_capture();
  // Reached only once the sweep is over and the player has let go. On a farm without plots the
  // lesson has ended before this, and she is not created.
  ctx.actors.npc_logic.create_new_npc("country_girl");
}

}  // namespace

lesson brek_tutorial_stage_2() {
  return {"tutorial_stage_harvesting_crops",
          {{"*begin", "Кукуруза созрела, пора собирать урожай! Нажми на грядку, и появится серп."},
           {"*do", "Проведи серпом по всем грядкам со спелой кукурузой."}},
          harvest_corn};
}

// The first text is the opening advice, and "*dialog" is spoken by sow_corn after the sowing.
lesson brek_tutorial_stage_3() {
  return {
      "tutorial_stage_seeding_crops",
      {{"*begin", "Молодец! Теперь засеем грядки. Нажми на пустую грядку и посмотри, что можно посадить."},
       {"*do", "Выбери кукурузу и, удерживая её, проведи по всем пустым грядкам."},
       {"*dialog",
        "«Когда урожай созреет, каждая грядка даст тебе два растения».\n"
        "(Нажми, чтобы продолжить)"}},
      sow_corn};
}

lesson brek_tutorial_stage_16() {
  // Stands under both names, so the wording stays the same when the advice changes. Both entries
  // are needed because looking up an unknown name raises an error, and each still has its own key
  // in the string table.
  constexpr auto advice =
      "Отлично! Посадим клевер. Нажми на пустую грядку, чтобы увидеть все растения, выбери клевер и посади "
      "его.";
  return {"tutorial_stage_plant_clover_seed", {{"*begin", advice}, {"*do", advice}}, sow_clover};
}

}  // namespace brek
