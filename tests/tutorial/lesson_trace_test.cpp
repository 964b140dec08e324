#include "tutorial/lesson_trace.h"

#include "engine/concat.h"
#include "support/game_test.h"
#include "support/new_farm.h"
#include "support/whole_tutorial.h"
#include "tutorial/lesson_test.h"

namespace brek::test {
namespace {

struct lesson_case {
  int row;
  std::vector<std::string> seen;  // From the start of the row to the start of the next.
  int rows = 1;                   // Row 19 is reached by playing row 18.
};

// The text keys, or the flights, that the lines name.
std::vector<std::string> named_in(const std::vector<std::string>& seen, std::string_view kind) {
  std::vector<std::string> names;
  for (const auto& line : seen) {
    if (const auto space = line.find(kind); space != std::string::npos)
      names.push_back(line.substr(space + 1));
  }
  return names;
}

const lesson_case lessons[] = {
    {5,
     {"flight camera_stage_4", "bubble *tutorial_stage_harvesting_crops_begin",
      "bubble *tutorial_stage_harvesting_crops_do"}},
    {6,
     {"flight camera_stage_4_1", "bubble *tutorial_stage_seeding_crops_begin",
      "bubble *tutorial_stage_seeding_crops_do", "speech *tutorial_stage_seeding_crops_dialog"}},
    {7,
     {"flight camera_stage_5", "speech *tutorial_stage_buy_cows_dialog_text",
      "bubble *tutorial_stage_buy_cows_open_shop", "bubble *tutorial_stage_buy_cows_buy_cow_1",
      // The shop closes with each cow dropped.
      "bubble *tutorial_stage_buy_cows_open_shop", "bubble *tutorial_stage_buy_cows_buy_cow_2",
      "bubble *tutorial_stage_buy_cows_open_shop", "bubble *tutorial_stage_buy_cows_buy_cow_3"}},
    {8,
     {"flight camera_stage_5_1", "bubble *tutorial_stage_feeding_cows_begin",
      "bubble *tutorial_stage_feeding_cows_do"}},
    {9,
     {"flight camera_stage_5_1", "bubble *tutorial_stage_accelerate_cows_begin",
      "bubble *tutorial_stage_accelerate_cows_do"}},
    {10,
     {"flight camera_stage_5_1", "bubble *tutorial_stage_harvesting_milk_begin",
      "bubble *tutorial_stage_harvesting_milk_do"}},
    {13,
     {"flight camera_stage_13", "bubble *tutorial_stage_produce_sour_cream_begin",
      "bubble *tutorial_stage_produce_sour_cream_do", "bubble *tutorial_stage_produce_sour_cream_bubble",
      "bubble *tutorial_stage_produce_sour_cream_second"}},
    {14,
     {"flight camera_stage_14", "speech *tutorial_stage_buy_feed_mill_dialog_text",
      "bubble *tutorial_stage_buy_feed_mill_open_shop", "bubble *tutorial_stage_buy_feed_mill_bubble",
      "bubble *tutorial_stage_buy_feed_mill_second"}},
    {15,
     {"flight camera_stage_15", "speech *tutorial_stage_buy_plots_dialog",
      "bubble *tutorial_stage_buy_plots_bubble"}},
    {17,
     {"hud hidden", "flight camera_stage_17", "bubble *tutorial_stage_talk_to_country_girl_sheriff_message",
      "hud shown", "open ui_person_order", "speech *tutorial_stage_talk_to_country_girl_girl_greeting",
      "close ui_person_order"}},
    {22,
     {"flight camera_stage_65", "speech *tutorial_stage_put_to_rights_sheriff_message",
      "bubble *tutorial_stage_put_to_rights_sheriff_message_tap_on_object_for_move",
      "bubble *tutorial_stage_put_to_rights_sheriff_message_move",
      "bubble *tutorial_stage_put_to_rights_sheriff_message_tap_on_any",
      "speech *tutorial_stage_put_to_rights_sheriff_message_pigs"}},
    {23,
     {"flight camera_stage_66", "bubble *tutorial_stage_market_bubble", "open ui_market", "close ui_market"}},
    {24,
     {"flight camera_stage_67", "bubble *tutorial_stage_magazine_bubble", "open ui_mailbox_dlg",
      "close ui_mailbox_dlg"}},
    // Rows 26 to 28: the boatman's lessons.
    {26,
     {"flight camera_stage_100", "speech *tutorial_stage_hunter_welcome_dialog", "flight camera_stage_102_1",
      "speech *tutorial_stage_hunter_question_dialog2"},
     3},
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

class lesson_trace_of_row : public ::testing::WithParamInterface<std::tuple<device_kind, lesson_case>>,
                            public game_test {
 protected:
  lesson_trace_of_row() : game_test(setup()) {}

  static game_setup setup() {
    game_setup chosen = new_farm_at_row(std::get<1>(GetParam()).row);
    chosen.device = std::get<0>(GetParam());
    return chosen;
  }
};

TEST_P(lesson_trace_of_row, shows_its_speech_flights_windows_and_locks_in_order) {
  const auto& [row, seen, rows] = std::get<1>(GetParam());
  lesson_trace trace(game, named_in(seen, " *"), named_in(seen, " camera_stage"));
  follower player = reading_follower(game);
  player.also = [&, read = player.also] {
    trace.look();
    return read();
  };
  player.play_to_row(row + rows);
  EXPECT_EQ(trace.lines, seen);
}

ON_BOTH_DEVICES_FOR_EACH_ROW(lesson_trace_of_row, lessons);

}  // namespace
}  // namespace brek::test
