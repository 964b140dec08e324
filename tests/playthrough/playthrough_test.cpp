/*
 * Plays the whole tutorial on a new farm, once straight through and once with restarts in each
 * lesson. A follower does what the lessons ask, current_row() tells how far it got, and both tests
 * end in the same check of quests, windows and goods.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "field/boatman/npc_fisher.h"
#include "game/lesson_modules.h"
#include "standin/server/quest_book.h"
#include "standin/windows/screen.h"
#include "support/game_test.h"
#include "support/whole_tutorial.h"
#include "tutorial/stages.h"

namespace brek::test {
namespace {

class playthrough : public device_test {
 protected:
  playthrough() : device_test({.farm = "new", .lessons = true}) {}

  // Has each lesson note its row when it is loaded, and starts the tutorial over.
  void record_rows() {
    brek_tutorial& runner = tutorial_of(game);
    for (int row = 1; row <= stage_count; ++row) {
      // Adds a loader under the lesson's own script name that notes the row and then loads the
      // real module from a fresh lesson table. The row is captured by value, since the loader runs
      // after the loop.
      runner.lessons.add(stage_at(row).script, [this, row] {
        rows_started.push_back(row);
        return make_lesson_table().load_script(module_file(stage_at(row).script));
      });
    }
    // Has to come after the loaders are in place, or the first lesson could start without being
    // noted.
    runner.reset();
  }

  // Answers whether the row is over.
  bool play_for(seconds time, int row) {
    // The limit is in server time, and the row is asked once more at the end, so a lesson that
    // finishes just at the limit counts as over.
    const seconds until = game.server().now() + time;
    const auto is_over = [&] { return current_row(game) > row; };
    player.play_until([&] { return is_over() || game.server().now() >= until; }, "the next restart");
    return is_over();
  }

  void expect_tutorial_over() {
    game.settle();
    game.run_for(5s);
    for (int row = 1; row <= stage_count; ++row) {
      // Some rows have no quest, and there is nothing to look up for them.
      const auto quest = stage_at(row).quest_id;
      if (quest) EXPECT_TRUE(game.server().get<standin::quest_book>().find(*quest)->completed) << *quest;
    }
    for (const auto& guidance : game.get<standin::screen>().top_desktop().children())
      EXPECT_FALSE(guidance->visible()) << guidance->path();
    EXPECT_FALSE(game.find("ui_tutorial_npc_bubble"));
    EXPECT_EQ(game.open_dialog_count(), 0);
    EXPECT_FALSE(tutorial_of(game).is_active());
    EXPECT_FALSE(tutorial_of(game).ctx.actors.npc_fisher.dialog_locks().is_locked());
    // Reaching a HUD button shows that no lesson still blocks the way to it.
    EXPECT_NO_THROW(game.reach("button_friends"));

    const standin::farm& home = game.server().home();
    const auto owned = [&](std::string_view type) {
      return std::ranges::count(home.objects, type,
                                [](const auto& each) { return each.type->info.type_name; });
    };
    EXPECT_EQ(owned("cow"), 3);
    EXPECT_EQ(owned("milk_factory"), 1);
    EXPECT_EQ(owned("feed_mill"), 1);
    EXPECT_EQ(owned("farm_plot"), 9);
  }

  follower player = reading_follower(game);
  std::vector<int> rows_started;
};
ON_BOTH_DEVICES(playthrough);

TEST_P(playthrough, a_new_farm_is_led_through_all_lessons_in_order) {
  // Must precede the playing, as it starts the tutorial over.
  record_rows();
  play_whole_tutorial(game);

  std::vector<int> all_rows(stage_count);
  std::iota(all_rows.begin(), all_rows.end(), 1);
  EXPECT_EQ(rows_started, all_rows);
  EXPECT_EQ(game.server().home().name, "Willow Creek");
  expect_tutorial_over();
}

// Each lesson is cut off as it begins, and then after ever longer stretches until one is enough to finish it.
TEST_P(playthrough, restarts_at_the_beginning_and_in_the_middle_of_every_lesson_lose_nothing) {
  for (int row = 1; row <= stage_count; ++row) {
    game.restart();
    // The stretches run 1, 1.5, 2.25 seconds and so on. The thirteenth, about 130 seconds, is the
    // first above the limit of 100.
    for (seconds stretch = 1s; !play_for(stretch, row); stretch *= 1.5) {
      if (stretch > 100s) player.play_to_row(row + 1, 0s);  // Fails, and says what the lesson waits for.
      game.restart();
    }
  }
  expect_tutorial_over();
}

}  // namespace
}  // namespace brek::test
