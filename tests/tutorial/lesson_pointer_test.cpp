#include "engine/concat.h"
#include "standin/guidance/cursor_node.h"
#include "standin/resources/localization.h"
#include "standin/windows/screen.h"
#include "support/game_test.h"
#include "support/new_farm.h"
#include "support/whole_tutorial.h"
#include "trade/orders/wagon_logic.h"
#include "tutorial/lesson_test.h"

namespace brek::test {
namespace {

using aim_of = std::function<screen_point(tutorial&)>;

// Where the lesson's hand ends a stroke: its tap, or the drop of what it drags.
struct pointing {
  int row;
  std::string_view advice;  // The key of the bubble shown, or the window that is up, while the hand points.
  aim_of aim;
};

screen_point in_rect_of(tutorial& ctx, std::string_view type, double x_share, double y_share) {
  const rectangle area = ctx.engine.scene_view().get_screen_rect(*ctx.first_object(type));
  return {area.x + area.w * x_share, area.y + area.h * y_share};
}

aim_of at_share_of(std::string_view type, double x_share, double y_share) {
  return [=](tutorial& ctx) { return in_rect_of(ctx, type, x_share, y_share); };
}

aim_of at_cell(cell_position cell) {
  return [=](tutorial& ctx) { return ctx.engine.scene_view().field_to_screen(cell); };
}

// Three points right of the wagon's placeholder and three below it.
screen_point beside_wagon(tutorial& ctx) {
  const auto wagon = ctx.actors.wagon.is_created();
  return ctx.engine.scene_view().world_to_screen(wagon->get_world_position_for_placeholder("main", "wagon")) +
         screen_point{3, -3};
}

const pointing pointings[] = {
    // Two cells into the places beside and below the cow yard that the lessons build on.
    {12, "ui_shop", at_cell({8, 21})},
    {14, "ui_shop", at_cell({14, 15})},
    {19, "*tutorial_stage_order_board_bubble2", beside_wagon},
    {21, "*tutorial_stage_visit_jill_market_sheriff_message", at_share_of("market", 1 / 2.4, 1 / 1.6)},
    {23, "*tutorial_stage_market_bubble", at_share_of("market", 1.0 / 3, 1.0 / 3)},
    {24, "*tutorial_stage_magazine_bubble", at_share_of("mailbox", 0.5, 0.5)},
    {25, "*tutorial_stage_sawmill_bubble", at_share_of("board_sawmill_buildsite", 1.0 / 3, 0.5)},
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

  bool is_advised(std::string_view advice) {
    if (!advice.starts_with('*')) return game.shown(advice);
    const std::string text = game.get<standin::localization>().load(advice);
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
  const auto& [row, advice, aim] = std::get<1>(GetParam());
  reader.play_until([&] { return is_advised(advice) && ctx().cursor.animating(); }, advice);
  const screen_point end = stroke_end();
  const screen_point expected = aim(ctx());
  EXPECT_NEAR(end.x, expected.x, 1) << advice;
  EXPECT_NEAR(end.y, expected.y, 1) << advice;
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
