/*
 * Guides the player through two purchases, cows and farm plots, by handing a set of callbacks to
 * the shared shop flow. Each lesson opens with the sheriff and a dialog, then do_buy_objects runs
 * the shop and calls back for the bubble text, the drag animation and the test for completion.
 * Quest progress decides which drop place is shown and when the flow is complete. The plot lesson
 * also keeps a target cell that its two marking callbacks update between them.
 */
#include "tutorial/lessons/shopping_lessons.h"

#include <algorithm>

#include "engine/scene_view.h"
#include "tutorial/plot_paths.h"
#include "tutorial/shop_flow.h"
#include "tutorial/steps.h"

namespace brek {
namespace {

constexpr auto cow_type = "cow";
constexpr int herd_size = 3;

constexpr auto plot_type = "farm_plot";
constexpr int plots_at_start = 6;
// Quest progress counts the plots owned from the start too: 6 at the beginning, 9 after the three
// purchases.
constexpr int plots_wanted = 9;
constexpr cell_position fallback_plot_cell{26, 17};

// Where each cow is to be dropped; empty without a yard.
screen_path calculate_cow_yard_points(tutorial& ctx) {
  const auto yard = ctx.first_object("cow_yard");
  if (!yard) return {};
  const auto [x, y, w, h] = ctx.engine.scene_view().get_screen_rect(*yard);
  // The order matters, since the number of cows bought is the index. A yard at (100, 200)
  // measuring 200 by 100 gives (174, 260), (200, 245) and (200, 270).
  return {{x + 0.37 * w, y + 0.6 * h}, {x + 0.5 * w, y + 0.45 * h}, {x + 0.5 * w, y + 0.7 * h}};
}

task<> show_cow_drag(tutorial& ctx, screen_point item) {
  ctx.cursor.stop_and_hide_cursor();
  const screen_path places = calculate_cow_yard_points(ctx);
  const auto bought = static_cast<std::size_t>(ctx.get_tutorial_quest_progress());
  // With one cow bought, the second place is shown. The check covers a missing yard, which gives
  // an empty list, and a progress that has already reached 3.
  if (bought < places.size()) ctx.cursor.animate_tap_and_put(item, places[bought]);
  co_return;
}

task<> buy_cows(tutorial& ctx, const lesson_texts& texts) {
  const auto sheriff = co_await open_lesson(ctx, {"sheriff", {walk_along("tutorial_npc_track_stage_7.xml")}},
                                            "camera_stage_5", true);
  co_await say(ctx, {"sheriff", texts["*dialog_text"]});
  ctx.cursor.stop_and_hide_cursor();

  // The text follows the cows standing on the farm, while the drag and the completion test follow
  // quest progress. With no cows the key is "*buy_cow_1", with two it is "*buy_cow_3", and from
  // three on there is no text.
  const auto text_for_next_cow = [&]() -> std::optional<std::string> {
    const auto owned = std::ssize(ctx.get_objects(cow_type));
    if (owned >= herd_size) return std::nullopt;
    return texts[concat("*buy_cow_", owned + 1)];
  };
  const auto show_drag = [&ctx](screen_point item, bool) { return show_cow_drag(ctx, item); };
  co_await do_buy_objects(
      ctx, {.npc = sheriff,
            .left = true,
            .side = true,
            .need_objects_count = herd_size,
            .pre_action_text = texts["*open_shop"],
            .shop_category = qvn_shop_category::animals,
            .object_type = cow_type,
            .on_buy_text_generator = text_for_next_cow,
            .tap_and_put_animation = show_drag,
            .is_not_complete_func = [&] { return ctx.get_tutorial_quest_progress() < herd_size; }});
  co_await wait_for(1s, "the herd to be seen");
}

// A new column beside the second one.
std::vector<cell_position> calculate_new_plots_positions(tutorial& ctx) {
  const plot_lines columns = sort_farm_plots(ctx.engine, ctx.get_objects(plot_type));
  std::vector<cell_position> cells;
  // A single column gives no candidates, and the caller then keeps the cell it had.
  if (columns.size() < 2) return cells;
  // A plot at (20, 17) in the second column proposes the cell (22, 17).
  for (const field_object& plot : columns[1]) cells.push_back({plot.position.x + 2, plot.position.y});
  return cells;
}

// The cell for the plot that is due; the last one while there is no candidate for it.
cell_position next_plot_cell(tutorial& ctx, cell_position last) {
  const auto cells = calculate_new_plots_positions(ctx);
  const auto bought =
      static_cast<std::size_t>(std::max(ctx.get_tutorial_quest_progress() - plots_at_start, 0));
  return bought < cells.size() ? cells[bought] : last;
}

// Marked from the flow's own task, the shop gets a moment before the drag is shown.
task<> show_plot_drag(tutorial& ctx, cell_position& target, screen_point item, bool centre_camera) {
  ctx.cursor.stop_and_hide_cursor();
  target = next_plot_cell(ctx, target);
  if (centre_camera) co_await wait_for(0.375s, "the shop to settle");
  // The target is read after the pause, so a change made by the arrow callback in the meantime is
  // followed.
  ctx.cursor.animate_tap_and_put(item, cell_center(ctx.engine, target));
}

task<> buy_plots(tutorial& ctx, const lesson_texts& texts) {
  const auto sheriff = co_await open_lesson(ctx, {"sheriff", {walk_along("tutorial_npc_track_stage_15.xml")}},
                                            "camera_stage_15", true);
  co_await say(ctx, {"sheriff", texts["*dialog"]});
  ctx.cursor.stop_and_hide_cursor();

  // Both callbacks hold this variable by reference, so it has to live until the flow has finished.
  // The fallback stands until the farm offers a candidate.
  cell_position target = fallback_plot_cell;
  const auto show_drag = [&](screen_point item, bool centre_camera) {
    return show_plot_drag(ctx, target, item, centre_camera);
  };
  const auto mark_place = [&](pointer_arrow& arrow, screen_point) {
    target = next_plot_cell(ctx, target);
    arrow.point_to(cell_center(ctx.engine, target));
    // The arrow and the enabled cells come from the same target, so the place that is shown is
    // also one where the plot may be put.
    ctx.gating.add_enabled_cells(cells_taken_by(ctx, plot_type, target));
  };
  co_await do_buy_objects(
      ctx, {.npc = sheriff,
            .need_objects_count = plots_wanted,
            .pre_action_text = texts["*bubble"],
            .shop_category = qvn_shop_category::farm,
            .object_type = plot_type,
            .on_buy_text_generator = [&] { return texts["*bubble"]; },
            .tap_and_put_animation = show_drag,
            .arrow_animation = mark_place,
            .is_not_complete_func = [&] { return ctx.get_tutorial_quest_progress() < plots_wanted; },
            .move_to_field_delay = 0.3s});
  // The callback only adds cells, so they are cleared here once the flow is done.
  ctx.gating.clear_enabled_cells();
}

}  // namespace

// The "*buy_cow_" keys are put together at run time from the number of cows. A larger herd_size
// would need another text here and another place in calculate_cow_yard_points.
lesson brek_tutorial_stage_7() {
  return {
      "tutorial_stage_buy_cows",
      {{"*dialog_text",
        "«Одних грядок ферме мало. Заведи коров! Они дают молоко, а его можно продать или сделать из него "
        "сметану, сыр и масло». (Нажми, чтобы продолжить)"},
       {"*open_shop", "Нажми на магазин: он откроется на разделе животных. Купи трёх коров."},
       {"*buy_cow_1", "Отлично! Теперь возьми корову и перетащи её в загон."},
       {"*buy_cow_2", "С одной коровой хозяйства не поднять. Купи ещё одну."},
       {"*buy_cow_3", "У хорошего фермера большое стадо. Купи ещё одну корову!"}},
      buy_cows};
}

lesson brek_tutorial_stage_15() {
  return {
      "tutorial_stage_buy_plots",
      {{"*dialog", "Теперь ты можешь купить три новые грядки. Каждый уровень открывает новые возможности!"},
       {"*bubble", "Купи в магазине три грядки и размести их на ферме."}},
      buy_plots};
}

}  // namespace brek
