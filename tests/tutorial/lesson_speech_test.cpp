/*
 * Plays chosen rows of the tutorial on a phone and on a tablet and compares the lines that a
 * lesson_trace gathers with those in a table. The expected lines also tell the trace which text
 * keys and flights to recognise, so a new case needs no second list of names. The follower plays
 * the game, and the trace looks on from the follower's own callback.
 */
#include "engine/concat.h"
#include "support/game_test.h"
#include "support/new_farm.h"
#include "support/whole_tutorial.h"
#include "tutorial/lesson_trace.h"

namespace brek::test {
namespace {

// The table's initializers and the structured binding in the test both rely on the order of these
// members.
struct lesson_case {
  int row;
  std::vector<std::string> seen;  // From the start of the row to the start of the next.
  int rows = 1;                   // Row 19 is reached by playing row 18.
};

// The text keys, or the flights, that the lines name.
std::vector<std::string> named_in(const std::vector<std::string>& seen, std::string_view kind) {
  std::vector<std::string> names;
  for (const auto& line : seen) {
    // Keeps the rest of the line, so the name has to come last: with " *", "speech
    // *tutorial_stage_welcome_dialog" gives "*tutorial_stage_welcome_dialog", star included. Lines
    // without the kind are passed over.
    if (const auto space = line.find(kind); space != std::string::npos)
      names.push_back(line.substr(space + 1));
  }
  return names;
}

const lesson_case lessons[] = {
    {2, {"flight camera_stage_2_2", "bubble *tutorial_stage_restore_bcd_bubble"}},
    {3, {"flight camera_stage_2", "bubble *tutorial_stage_restore_barn_bubble"}},
    {4, {"flight camera_stage_3", "bubble *tutorial_stage_restore_silo_bubble"}},
    {16, {"flight camera_stage_16", "bubble *tutorial_stage_plant_clover_seed_begin"}},
    {25, {"flight camera_stage_68", "bubble *tutorial_stage_sawmill_bubble"}},
    {1, {"flight camera_stage_1", "speech *tutorial_stage_welcome_dialog"}},
    {11,
     {"hud hidden", "flight camera_stage_11", "bubble *tutorial_stage_rename_farm_begin",
      "speech *tutorial_stage_rename_farm_dialog", "open ui_name_your_farm", "hud shown",
      "speech *tutorial_stage_rename_farm_end", "close ui_name_your_farm"}},
    {12,
     {"flight camera_stage_12", "speech *tutorial_stage_buy_milk_factory_dialog_text",
      "bubble *tutorial_stage_buy_milk_factory_open_shop", "bubble *tutorial_stage_buy_milk_factory_bubble",
      "bubble *tutorial_stage_buy_milk_factory_second"}},
    {18,
     {"board in tutor", "flight camera_stage_46", "speech *tutorial_stage_order_board_dialog",
      "bubble *tutorial_stage_order_board_bubble", "open ui_orders", "close ui_orders", "board as usual",
      "flight camera_stage_47", "board in tutor", "bubble *tutorial_stage_order_board_bubble1",
      "board as usual", "bubble *tutorial_stage_order_board_bubble2",
      "speech *tutorial_stage_order_board_dialog1"},
     2},
    {20,
     {"flight camera_stage_53", "hud hidden", "bubble *tutorial_stage_show_jill_sheriff_message",
      "speech *tutorial_stage_show_jill_girl_greeting", "speech *tutorial_stage_show_jill_dialog",
      "hud shown", "bubble *tutorial_stage_show_jill_sheriff_message2", "friends blink",
      "open ui_friends_panel", "friends still", "close ui_friends_panel"}},
    {21,
     {"flight camera_stage_56", "speech *tutorial_stage_visit_jill_market_dialog",
      "bubble *tutorial_stage_visit_jill_market_sheriff_message", "open ui_market", "close ui_market",
      "speech *tutorial_stage_visit_jill_market_jill_message"}},
};

class lesson_speech : public ::testing::WithParamInterface<std::tuple<device_kind, lesson_case>>,
                      public game_test {
 protected:
  lesson_speech() : game_test(setup()) {}

  // Static, because it runs to make the argument of the game_test constructor, before that base
  // exists. GoogleTest has set the parameter by then.
  static game_setup setup() {
    game_setup chosen = new_farm_at_row(std::get<1>(GetParam()).row);
    chosen.device = std::get<0>(GetParam());
    return chosen;
  }
};

TEST_P(lesson_speech, shows_its_texts_windows_and_locks_in_order) {
  const auto& [row, seen, rows] = std::get<1>(GetParam());
  lesson_trace trace(game, named_in(seen, " *"), named_in(seen, " camera_stage"));
  follower player = reading_follower(game);
  // The capture copies the old callback before the assignment replaces it, so the reading goes on.
  // Looking comes first, to record the screen before that callback can change it.
  player.also = [&, read = player.also] {
    trace.look();
    return read();
  };
  // The row to stop at, not a count: row 18 with `rows` 2 plays to row 20, row 2 with the default
  // to row 3.
  player.play_to_row(row + rows);
  EXPECT_EQ(trace.lines, seen);
}

INSTANTIATE_TEST_SUITE_P(, lesson_speech,
                         ::testing::Combine(::testing::Values(device_kind::phone, device_kind::tablet),
                                            ::testing::ValuesIn(lessons)),
                         [](const auto& info) {
                           // GoogleTest wants unique test names, so a row can stand in the table
                           // only once.
                           return concat(device_name({std::get<0>(info.param), 0}), "_row_",
                                         std::get<1>(info.param).row);
                         });

}  // namespace
}  // namespace brek::test
