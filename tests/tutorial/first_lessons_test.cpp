/*
 * Plays the opening lessons on a new farm, with row 5 taken by a lesson that waits for ever, so
 * that play comes to rest there. The expected row is worked out from the farm itself, by the first
 * quest and the ruins that stand, and the interruption tests hold the runner's row against it
 * after a field reset or a restart. The other tests check what the lessons show, forbid, say and
 * allocate.
 */
#include "engine/game_state.h"
#include "engine/guidance.h"
#include "engine/scene_view.h"
#include "standin/resources/localization.h"
#include "standin/scene/camera.h"
#include "support/allocations.h"
#include "tutorial/lesson_test.h"

namespace brek::test {
namespace {

// In the order of the lessons: the first test expects the house at row 2, the barn at row 3 and
// the silo at row 4.
constexpr std::string_view ruins[] = {"big_family_house", "barn", "silo"};

class first_lessons : public with_lessons<device_test> {
 protected:
  first_lessons() : with_lessons({.farm = "new"}) { start_lessons(); }

  void start_lessons() {
    set_lesson(5, wait_for_ever);
    game.get<standin::engine_dialogs>().intro_movie_playing = false;
  }

  bool stands(std::string_view type) { return ctx().first_object(type).has_value(); }

  // Counts buildings instead of asking the runner: with the house and the barn up it gives 2 + 2 =
  // 4, and with all three 5, where play stops.
  int row_due() {
    if (!quests().find(10001)->completed) return 1;
    return 2 + static_cast<int>(std::ranges::count_if(ruins, [&](auto type) { return stands(type); }));
  }

  // Follows the lessons, and breaks in at ever later points of each.
  void play_with_interruptions(const callback& interrupt) {
    // Grows by 0.9 s while the row stays the same, so the breaks come after 0.3, 1.2, 2.1 s and so
    // on, and falls back to 0.3 s at a new row. A lesson that never finishes fails at about 30 s
    // instead of looping for ever.
    seconds undisturbed = 0.3s;
    while (row_due() < 5) {
      const int row = row_due();
      const seconds until = game.server().now() + undisturbed;
      player.play_until([&] { return game.server().now() >= until || current_row(game) == 5; },
                        "an interruption");
      interrupt();
      game.run_for(0.1s);
      ASSERT_EQ(current_row(game), row_due());
      ASSERT_LE(running_tasks().size(), 2) << "the lesson, and perhaps the sheriff's walk";
      // The comparison counts as 1 or 0: one sheriff up to row 4, none at row 5. A second one left
      // from before the break fails.
      ASSERT_EQ(game.get<standin::scene_stage>().find_all("sheriff").size(), row_due() < 5);
      undisturbed = row_due() == row ? undisturbed + 0.9s : 0.3s;
      ASSERT_LT(undisturbed, 30s);
    }
  }
};
ON_BOTH_DEVICES(first_lessons);

TEST_P(first_lessons, the_sheriff_greets_the_player_and_leads_through_the_three_repairs) {
  game.run_until([&] { return game.shown("ui_tutorial_npc_dialog"); }, "the welcome");
  EXPECT_THAT(game.caption("content_area/text"), ::testing::StartsWith("Glad to see you"));
  game.picture("lesson_01_welcome");

  // The body raises row itself, so the first call of the next pass is already met: after the
  // house, both ask for row 3.
  for (int row = 2; const auto ruin : ruins) {
    player.play_to_row(row);
    EXPECT_FALSE(stands(ruin));
    game.run_until([&] { return game.shown("ui_tutorial_npc_bubble"); }, "the sheriff's advice");
    player.watch_until_cursor_touches();
    game.picture(concat("lesson_0", row, "_", ruin));
    player.play_to_row(++row);
    EXPECT_TRUE(stands(ruin));
  }
  EXPECT_EQ(journal().quest_events.count("tutorial:show_sheriff 1"), 1);
  EXPECT_EQ(game.engine().native().level(), 1);
  EXPECT_FALSE(game.find("ui_tutorial_npc_bubble"));
}

// From afar and from the far side of the farm, before the flight turns the view round.
TEST_P(first_lessons, the_welcome_first_shows_the_farm_from_its_far_side) {
  game.run_until([&] { return !game.engine().guidance().is_camera_animation_finished(); }, "the flight");
  const standin::camera_pose& first = game.get<standin::camera>().pose();
  EXPECT_NEAR(first.phi, target_phi + std::numbers::pi, 0.01);
  EXPECT_NEAR(first.target.x, 25.4203, 0.01);
  EXPECT_NEAR(first.target.y, 8.15401, 0.01);
  EXPECT_EQ(first.zoom, game.engine().scene_view().min_zoom());
}

TEST_P(first_lessons, what_the_lesson_has_not_allowed_does_nothing) {
  player.play_to_row(2);
  player.watch_until_cursor_touches();
  auto& view = game.get<standin::camera>();
  const world_position looked_at = view.pose().target;
  game.drag({100, 100}, {200, 150});
  EXPECT_EQ(view.pose().target, looked_at);

  link().sent.clear();
  game.tap_at(game.at("button_friends").screen_rect().center());
  for (const auto* type : {"barn_buildsite", "farm_plot", "orders_board", "market", "mailbox"})
    game.tap_object(type);
  game.settle();
  EXPECT_THAT(link().sent.lines(), ::testing::IsEmpty());
  EXPECT_EQ(game.open_dialog_count(), 0);
  EXPECT_FALSE(game.shown("tool_bubble") || game.shown("ui_friends_panel"));
}

TEST_P(first_lessons, a_field_reset_at_any_point_resumes_at_the_right_row) {
  play_with_interruptions([&] {
    game.engine().native().back_home();
    game.settle();
  });
}

TEST_P(first_lessons, a_restart_at_any_point_resumes_at_the_right_row) {
  play_with_interruptions([&] {
    game.settle();
    game.restart();
    start_lessons();
  });
}

TEST_P(first_lessons, a_waiting_lesson_allocates_nothing) {
  player.play_to_row(2);
  player.watch_until_cursor_touches();
  auto& tasks = game.get<standin::thread_scheduler>();
  // One frame is measured, after the hand has touched, so the work of starting the lesson is not
  // counted.
  EXPECT_EQ(allocations_in([&] {
              runner().process();
              tasks.update(game_driver::frame);
            }),
            0);
}

TEST_P(first_lessons, in_russian_a_lesson_speaks_its_own_texts) {
  game.get<standin::localization>().set_language(standin::language::russian);
  player.play_to_row(2);
  player.watch_until_cursor_touches();
  EXPECT_THAT(game.caption("description_text_label"), ::testing::StartsWith("Это твой новый дом"));
}

}  // namespace
}  // namespace brek::test
