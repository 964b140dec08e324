#include "engine/concat.h"
#include "engine/field_tools.h"
#include "standin/guidance/cursor_node.h"
#include "standin/resources/localization.h"
#include "standin/windows/screen.h"
#include "support/game_test.h"
#include "support/new_farm.h"
#include "support/whole_tutorial.h"
#include "trade/orders/wagon_logic.h"
#include "tutorial/lesson_test.h"
#include "tutorial/plot_paths.h"

namespace brek::test {
namespace {

using aim_of = std::function<screen_point(game_driver&, tutorial&)>;

// Where the lesson's hand ends a stroke (its tap, or the drop of what it drags) while the bubble says
// `advice` (a key) and `window` is up. Either may be empty.
struct aimed_stroke {
  std::string_view advice;
  std::string_view window;
  aim_of aim;
};

struct pointing {
  int row;
  std::vector<aimed_stroke> strokes;  // In the order in which the lesson shows them.
};

aim_of at_share_of(std::string_view type, double x_share, double y_share) {
  return [=](game_driver&, tutorial& ctx) {
    const rectangle area = ctx.engine.scene_view().get_screen_rect(*ctx.first_object(type));
    return screen_point{area.x + area.w * x_share, area.y + area.h * y_share};
  };
}

aim_of at_cell(cell_position cell) {
  return [=](game_driver&, tutorial& ctx) { return ctx.engine.scene_view().field_to_screen(cell); };
}

aim_of at_widget(std::string_view path) {
  return [=](game_driver& game, tutorial&) { return game.at(path).screen_rect().center(); };
}

// The centre of the last plot of the first column, in the order in which the sweep goes over them.
aim_of at_first_column_end(qvn_object_state state) {
  return [=](game_driver&, tutorial& ctx) {
    const plot_lines columns = sort_farm_plots(ctx.engine, ctx.get_objects("farm_plot", state),
                                               ctx.engine.tools().get_selected_object());
    return cell_center(ctx.engine, columns.front().back().position);
  };
}

// Three points right of the wagon's placeholder and three below it.
screen_point beside_wagon(game_driver&, tutorial& ctx) {
  const auto wagon = ctx.actors.wagon.is_created();
  return ctx.engine.scene_view().world_to_screen(wagon->get_world_position_for_placeholder("main", "wagon")) +
         screen_point{3, -3};
}

constexpr auto in_shop = "ui_shop";

const pointing pointings[] = {
    {5,
     {{"*tutorial_stage_harvesting_crops_begin", "",
       at_first_column_end(qvn_object_state::plot_state_ripe)}}},
    {6,
     {{"*tutorial_stage_seeding_crops_begin", "", at_first_column_end(qvn_object_state::plot_state_empty)}}},
    // The cows are dropped at three spots of the yard, one after another.
    {7,
     {{"*tutorial_stage_buy_cows_buy_cow_1", in_shop, at_share_of("cow_yard", 0.37, 0.6)},
      {"*tutorial_stage_buy_cows_buy_cow_2", in_shop, at_share_of("cow_yard", 0.5, 0.45)},
      {"*tutorial_stage_buy_cows_buy_cow_3", in_shop, at_share_of("cow_yard", 0.5, 0.7)}}},
    // Two cells into the places beside and below the cow yard that the lessons build on.
    {12, {{"", in_shop, at_cell({8, 21})}}},
    {13, {{"*tutorial_stage_produce_sour_cream_do", "", at_widget("ui_factory/slot0")}}},
    {14, {{"", in_shop, at_cell({14, 15})}}},
    {19, {{"*tutorial_stage_order_board_bubble2", "", beside_wagon}}},
    {21,
     {{"*tutorial_stage_visit_jill_market_sheriff_message", "", at_share_of("market", 1 / 2.4, 1 / 1.6)}}},
    {23, {{"*tutorial_stage_market_bubble", "", at_share_of("market", 1.0 / 3, 1.0 / 3)}}},
    {24, {{"*tutorial_stage_magazine_bubble", "", at_share_of("mailbox", 0.5, 0.5)}}},
    {25, {{"*tutorial_stage_sawmill_bubble", "", at_share_of("board_sawmill_buildsite", 1.0 / 3, 0.5)}}},
};

class lesson_pointer : public ::testing::WithParamInterface<std::tuple<device_kind, pointing>>,
                       public with_lessons<game_test> {
 protected:
  lesson_pointer() : with_lessons(setup()) {}

  static game_setup setup() {
    // Row 19 is reached by playing row 18.
    const int row = std::get<1>(GetParam()).row;
    game_setup chosen = new_farm_at_row(row == 19 ? 18 : row);
    chosen.device = std::get<0>(GetParam());
    return chosen;
  }

  bool is_shown(const aimed_stroke& stroke) {
    if (!stroke.window.empty() && !game.shown(stroke.window)) return false;
    if (stroke.advice.empty()) return true;
    const std::string text = game.get<standin::localization>().load(stroke.advice);
    return game.shown("ui_tutorial_npc_bubble") && game.caption("description_text_label") == text;
  }

  ref<standin::cursor_node> cursor() {
    return game.get<standin::screen>().top_desktop().find<standin::cursor_node>("tutorial_cursor");
  }

  // Watches one stroke from its touch to its lift.
  screen_point stroke_end() {
    screen_point end = player.watch_until_cursor_touches();
    for (; cursor()->is_down(); game.step()) end = cursor()->tip();
    return end;
  }

  follower reader = reading_follower(game);
};

TEST_P(lesson_pointer, ends_its_stroke_where_the_lesson_aims) {
  for (const aimed_stroke& stroke : std::get<1>(GetParam()).strokes) {
    const std::string what = concat(stroke.advice, " ", stroke.window);
    reader.play_until([&] { return is_shown(stroke) && ctx().cursor.animating(); }, what);
    const screen_point end = stroke_end();
    const screen_point expected = stroke.aim(game, ctx());
    EXPECT_NEAR(end.x, expected.x, 1) << what;
    EXPECT_NEAR(end.y, expected.y, 1) << what;
  }
}

INSTANTIATE_TEST_SUITE_P(, lesson_pointer,
                         ::testing::Combine(::testing::Values(device_kind::phone, device_kind::tablet),
                                            ::testing::ValuesIn(pointings)),
                         [](const auto& info) {
                           return concat(device_name({std::get<0>(info.param), 0}), "_row_",
                                         std::get<1>(info.param).row);
                         });

}  // namespace
}  // namespace brek::test
