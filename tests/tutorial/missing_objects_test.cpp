/*
 * Takes from a new farm the objects that a lesson needs and checks that the player is not left
 * with a locked screen. Each case starts at the lesson's row, erases one object type from the
 * server's home, restarts and runs for two seconds. The row's quest then counts as completed, or
 * an error has been reported, the next row is current and no lesson is active.
 */
#include "support/new_farm.h"
#include "tutorial/lesson_test.h"

namespace brek::test {
namespace {

struct missing_object {
  int row;
  std::string_view type;
  // The lesson counts as done, since the player may have done it another way, rather than given up.
  bool counts_as_done = false;
};

class lesson_without_its_object : public ::testing::WithParamInterface<missing_object>,
                                  public with_lessons<game_test> {
 protected:
  lesson_without_its_object() : with_lessons(new_farm_at_row(GetParam().row)) {}
};

TEST_P(lesson_without_its_object, leaves_the_screen_to_the_player) {
  const auto [row, type, counts_as_done] = GetParam();
  std::erase_if(game.server().home().objects,
                [&](const auto& object) { return object.type->info.type_name == type; });
  // The erasure changes the server's list; the restart has to follow it so that the farm is loaded
  // without the object.
  game.restart();
  set_lesson(row + 1, wait_for_ever);
  game.run_for(2s);

  if (counts_as_done) {
    EXPECT_TRUE(quests().find(*stage_at(row).quest_id)->completed);
  } else {
    EXPECT_TRUE(game.take_error(concat(type, ", and the farm has none")));
    EXPECT_EQ(current_row(game), row + 1);
    EXPECT_FALSE(runner().is_active());
  }
}

// The suffix is built from the row alone, as in row_5, and test names must be unique, so a row can
// be listed only once.
INSTANTIATE_TEST_SUITE_P(, lesson_without_its_object,
                         ::testing::Values(missing_object{5, "farm_plot"}, missing_object{6, "farm_plot"},
                                           missing_object{8, "cow"}, missing_object{9, "cow"},
                                           missing_object{10, "cow"}, missing_object{12, "cow_yard"},
                                           missing_object{14, "cow_yard"}, missing_object{16, "farm_plot"},
                                           missing_object{18, "orders_board"},
                                           missing_object{22, "milk_factory", true},
                                           missing_object{23, "market", true},
                                           missing_object{24, "mailbox", true}),
                         [](const auto& info) { return concat("row_", info.param.row); });

}  // namespace
}  // namespace brek::test
