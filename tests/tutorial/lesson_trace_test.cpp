#include "tutorial/lesson_trace.h"

#include "engine/concat.h"
#include "support/game_test.h"
#include "support/new_farm.h"
#include "support/whole_tutorial.h"
#include "tutorial/lesson_test.h"

namespace brek::test {
namespace {

// Rows whose record is not yet written whole leave the kinds of line that it lacks unchecked, by name.
struct lesson_case {
  int row;
  std::vector<std::string> seen;  // From the start of the row to the start of the next.
  std::vector<std::string_view> unchecked = {};
};

const std::vector<std::string_view> only_the_first_kinds{
    kind::bubble_gone, kind::character, kind::walk, kind::play, kind::stroke, kind::arrow, kind::sound};

// The text keys, or the flights, that the lines name.
std::vector<std::string> named_in(const std::vector<std::string>& seen, std::string_view kind) {
  std::vector<std::string> names;
  for (const auto& line : seen) {
    if (const auto space = line.find(kind); space != std::string::npos)
      names.push_back(line.substr(space + 1, line.find(' ', space + 1) - space - 1));
  }
  return names;
}

const lesson_case lessons[] = {
    // The sheriff walks in during the flight and greets the newcomer once he stands idle.
    {1,
     {"show sheriff", "play sheriff move loop", "walk sheriff tutorial_npc_track_stage_1.xml",
      "flight camera_stage_1", "play sheriff idle_1 loop", "speech *tutorial_stage_welcome_dialog"}},
    {2,
     {"flight camera_stage_2_2", "bubble sheriff *tutorial_stage_restore_bcd_bubble"},
     only_the_first_kinds},
    {3,
     {"flight camera_stage_2", "bubble sheriff *tutorial_stage_restore_barn_bubble"},
     only_the_first_kinds},
    {4,
     {"flight camera_stage_3", "bubble sheriff *tutorial_stage_restore_silo_bubble"},
     only_the_first_kinds},
    {5,
     {"flight camera_stage_4", "bubble sheriff *tutorial_stage_harvesting_crops_begin",
      "bubble sheriff *tutorial_stage_harvesting_crops_do"},
     only_the_first_kinds},
    {6,
     {"flight camera_stage_4_1", "bubble sheriff *tutorial_stage_seeding_crops_begin",
      "bubble sheriff *tutorial_stage_seeding_crops_do", "speech *tutorial_stage_seeding_crops_dialog"},
     only_the_first_kinds},
    // The purchase flow, once for each cow: the shop button is shown from the upper left, the cow from the
    // upper right of its cell, dragged to its spot in the yard, where the trail fades. The third spot lies
    // behind
    // the second cow.
    {7,
     {"show sheriff",
      "play sheriff move loop",
      "walk sheriff tutorial_npc_track_stage_7.xml",
      "flight camera_stage_5",
      "play sheriff idle_1 loop",
      "speech *tutorial_stage_buy_cows_dialog_text",
      "bubble sheriff *tutorial_stage_buy_cows_open_shop",
      "tap button_shop from top left",
      "bubble sheriff gone",
      "bubble sheriff *tutorial_stage_buy_cows_buy_cow_1",
      "drag shop_item_cow to cow_yard from top right fading 1.00>0.00",
      "bubble sheriff gone",
      "bubble sheriff *tutorial_stage_buy_cows_open_shop",
      "tap button_shop from top left",
      "bubble sheriff gone",
      "bubble sheriff *tutorial_stage_buy_cows_buy_cow_2",
      "drag shop_item_cow to cow_yard from top right fading 1.00>0.00",
      "bubble sheriff gone",
      "bubble sheriff *tutorial_stage_buy_cows_open_shop",
      "tap button_shop from top left",
      "bubble sheriff gone",
      "bubble sheriff *tutorial_stage_buy_cows_buy_cow_3",
      "drag shop_item_cow to cow from top right fading 1.00>0.00",
      "bubble sheriff gone"}},
    {8,
     {"flight camera_stage_5_1", "bubble sheriff *tutorial_stage_feeding_cows_begin",
      "bubble sheriff *tutorial_stage_feeding_cows_do"},
     only_the_first_kinds},
    {9,
     {"flight camera_stage_5_1", "bubble sheriff *tutorial_stage_accelerate_cows_begin",
      "bubble sheriff *tutorial_stage_accelerate_cows_do"},
     only_the_first_kinds},
    {10,
     {"flight camera_stage_5_1", "bubble sheriff *tutorial_stage_harvesting_milk_begin",
      "bubble sheriff *tutorial_stage_harvesting_milk_do"},
     only_the_first_kinds},
    // The sheriff and the guest walk in while the HUD is locked; the hand points at her from the upper right;
    // after her name dialog she walks back along her parking route and says goodbye.
    {11,
     {"hud hidden",
      "show sheriff",
      "play sheriff move loop",
      "walk sheriff tutorial_npc_track_stage_11.xml",
      "show country_girl",
      "play country_girl move loop",
      "walk country_girl tutorial_npc_parking_girl.xml",
      "flight camera_stage_11",
      "play sheriff idle_1 loop",
      "jump sheriff tutorial_npc_track_stage_11.xml end",
      "play country_girl idle_1 loop",
      "bubble sheriff *tutorial_stage_rename_farm_begin",
      "tap country_girl from top right",
      "bubble sheriff gone",
      "speech *tutorial_stage_rename_farm_dialog",
      "open ui_name_your_farm",
      "hud shown",
      "play country_girl move loop",
      "walk country_girl tutorial_npc_parking_girl.xml back",
      "speech *tutorial_stage_rename_farm_end",
      "close ui_name_your_farm"}},
    // The sheriff walks to his spot during the flight, and the standing record puts him there again. The
    // purchase flow: the shop button shown from the upper left, the bubble shown anew once the item is
    // marked, the drag to the cell two into the factory's place and the arrow over it while it is placed.
    // The building flow puts the sheriff at his spot once more in the frame in which the purchase's bubble
    // goes (bubbles are looked at after the other reports); then the site, the speed-up button, the finish.
    {12,
     {"show sheriff",
      "play sheriff move loop",
      "walk sheriff tutorial_npc_track_stage_12.xml",
      "flight camera_stage_12",
      "play sheriff idle_1 loop",
      "jump sheriff tutorial_npc_track_stage_12.xml end",
      "jump sheriff tutorial_npc_track_stage_12.xml end",
      "speech *tutorial_stage_buy_milk_factory_dialog_text",
      "bubble sheriff *tutorial_stage_buy_milk_factory_open_shop",
      "tap button_shop from top left",
      "bubble sheriff gone",
      "bubble sheriff *tutorial_stage_buy_milk_factory_open_shop",
      "drag shop_item_milk_factory to cell 8,21 from top right fading 1.00>0.00",
      "arrow over cell 8,21",
      "arrow gone",
      "jump sheriff tutorial_npc_track_stage_12.xml end",
      "bubble sheriff gone",
      "bubble sheriff *tutorial_stage_buy_milk_factory_bubble",
      "tap milk_factory_buildsite from top right",
      "tap speedup_button from top right",
      "bubble sheriff gone",
      "bubble sheriff *tutorial_stage_buy_milk_factory_second",
      "tap milk_factory_buildsite from top right",
      "bubble sheriff gone"}},
    {13,
     {"flight camera_stage_13", "bubble sheriff *tutorial_stage_produce_sour_cream_begin",
      "bubble sheriff *tutorial_stage_produce_sour_cream_do",
      "bubble sheriff *tutorial_stage_produce_sour_cream_bubble",
      "bubble sheriff *tutorial_stage_produce_sour_cream_second"},
     only_the_first_kinds},
    // As the milk factory, below the yard.
    {14,
     {"show sheriff",
      "play sheriff move loop",
      "walk sheriff tutorial_npc_track_stage_14.xml",
      "flight camera_stage_14",
      "play sheriff idle_1 loop",
      "jump sheriff tutorial_npc_track_stage_14.xml end",
      "jump sheriff tutorial_npc_track_stage_14.xml end",
      "speech *tutorial_stage_buy_feed_mill_dialog_text",
      "bubble sheriff *tutorial_stage_buy_feed_mill_open_shop",
      "tap button_shop from top left",
      "bubble sheriff gone",
      "bubble sheriff *tutorial_stage_buy_feed_mill_open_shop",
      "drag shop_item_feed_mill to cell 14,15 from top right fading 1.00>0.00",
      "arrow over cell 14,15",
      "arrow gone",
      "jump sheriff tutorial_npc_track_stage_14.xml end",
      "bubble sheriff gone",
      "bubble sheriff *tutorial_stage_buy_feed_mill_bubble",
      "tap feed_mill_buildsite from top right",
      "tap speedup_button from top right",
      "bubble sheriff gone",
      "bubble sheriff *tutorial_stage_buy_feed_mill_second",
      "tap feed_mill_buildsite from top right",
      "bubble sheriff gone"}},
    // The sheriff, just made, is hurried, yet his walk ends after the flight (the bundle's timing). Three
    // passes of the purchase flow, each to the cell two right of the second column's next plot, from its top;
    // the flow's end takes the bubble.
    {15,
     {"show sheriff",
      "play sheriff move loop",
      "walk sheriff tutorial_npc_track_stage_15.xml",
      "flight camera_stage_15",
      "play sheriff idle_1 loop",
      "speech *tutorial_stage_buy_plots_dialog",
      "bubble sheriff *tutorial_stage_buy_plots_bubble",
      "tap button_shop from top left",
      "bubble sheriff gone",
      "bubble sheriff *tutorial_stage_buy_plots_bubble",
      "drag shop_item_farm_plot to cell 26,17 from top right fading 1.00>0.00",
      "arrow over cell 26,17",
      "arrow gone",
      "bubble sheriff gone",
      "bubble sheriff *tutorial_stage_buy_plots_bubble",
      "tap button_shop from top left",
      "bubble sheriff gone",
      "bubble sheriff *tutorial_stage_buy_plots_bubble",
      "drag shop_item_farm_plot to cell 26,15 from top right fading 1.00>0.00",
      "arrow over cell 26,15",
      "arrow gone",
      "bubble sheriff gone",
      "bubble sheriff *tutorial_stage_buy_plots_bubble",
      "tap button_shop from top left",
      "bubble sheriff gone",
      "bubble sheriff *tutorial_stage_buy_plots_bubble",
      "drag shop_item_farm_plot to cell 26,13 from top right fading 1.00>0.00",
      "arrow over cell 26,13",
      "arrow gone",
      "bubble sheriff gone"}},
    // The flight waits for the sheriff's walk. The advice for the open seeding bubble has the same words, so
    // the bubble does not change: the hand points at the last plot of the first column, then sweeps the seed
    // from the bubble over the empty plots.
    {16,
     {"show sheriff", "play sheriff move loop", "walk sheriff tutorial_npc_track_stage_15.xml",
      "play sheriff idle_1 loop", "flight camera_stage_16",
      "bubble sheriff *tutorial_stage_plant_clover_seed_begin", "tap farm_plot from top right",
      "drag ui_fan_item_0 to farm_plot from top right fading 1.00>0.00", "bubble sheriff gone"}},
    {17,
     {"hud hidden", "flight camera_stage_17",
      "bubble sheriff *tutorial_stage_talk_to_country_girl_sheriff_message", "hud shown",
      "open ui_person_order", "speech *tutorial_stage_talk_to_country_girl_girl_greeting",
      "close ui_person_order"},
     only_the_first_kinds},
    {18,
     {"board in tutor", "flight camera_stage_46", "speech *tutorial_stage_order_board_dialog",
      "bubble sheriff *tutorial_stage_order_board_bubble", "open ui_orders", "close ui_orders",
      "board as usual"},
     only_the_first_kinds},
    {19,
     {"board as usual", "flight camera_stage_47", "board in tutor",
      "bubble sheriff *tutorial_stage_order_board_bubble1", "board as usual",
      "bubble sheriff *tutorial_stage_order_board_bubble2", "speech *tutorial_stage_order_board_dialog1"},
     only_the_first_kinds},
    {20,
     {"flight camera_stage_53", "hud hidden", "bubble sheriff *tutorial_stage_show_jill_sheriff_message",
      "speech *tutorial_stage_show_jill_girl_greeting", "speech *tutorial_stage_show_jill_dialog",
      "hud shown", "bubble sheriff *tutorial_stage_show_jill_sheriff_message2", "friends blink",
      "open ui_friends_panel", "friends still", "close ui_friends_panel"},
     only_the_first_kinds},
    {21,
     {"flight camera_stage_56", "speech *tutorial_stage_visit_jill_market_dialog",
      "bubble sheriff *tutorial_stage_visit_jill_market_sheriff_message", "open ui_market", "close ui_market",
      "speech *tutorial_stage_visit_jill_market_jill_message"},
     only_the_first_kinds},
    {22,
     {"flight camera_stage_65", "speech *tutorial_stage_put_to_rights_sheriff_message",
      "bubble sheriff *tutorial_stage_put_to_rights_sheriff_message_tap_on_object_for_move",
      "bubble sheriff *tutorial_stage_put_to_rights_sheriff_message_move",
      "bubble sheriff *tutorial_stage_put_to_rights_sheriff_message_tap_on_any",
      "speech *tutorial_stage_put_to_rights_sheriff_message_pigs"},
     only_the_first_kinds},
    {23,
     {"flight camera_stage_66", "bubble sheriff *tutorial_stage_market_bubble", "open ui_market",
      "close ui_market"},
     only_the_first_kinds},
    {24,
     {"flight camera_stage_67", "bubble sheriff *tutorial_stage_magazine_bubble", "open ui_mailbox_dlg",
      "close ui_mailbox_dlg"},
     only_the_first_kinds},
    {25, {"flight camera_stage_68", "bubble sheriff *tutorial_stage_sawmill_bubble"}, only_the_first_kinds},
    {26, {"flight camera_stage_100", "speech *tutorial_stage_hunter_welcome_dialog"}, only_the_first_kinds},
    {27, {}, only_the_first_kinds},
    {28,
     {"flight camera_stage_102_1", "speech *tutorial_stage_hunter_question_dialog2"},
     only_the_first_kinds},
};

class lesson_trace_of_row : public ::testing::WithParamInterface<std::tuple<device_kind, lesson_case>>,
                            public game_test {
 protected:
  lesson_trace_of_row() : game_test(setup()) {}

  static game_setup setup() {
    game_setup chosen = start_at_row(std::get<1>(GetParam()).row);
    chosen.device = std::get<0>(GetParam());
    return chosen;
  }
};

TEST_P(lesson_trace_of_row, shows_what_the_player_sees_in_order) {
  const auto& [row, seen, unchecked] = std::get<1>(GetParam());
  lesson_trace trace(game, named_in(seen, " *"), named_in(seen, " camera_stage"));
  follower player = reading_follower(game);
  player.also = [&, read = player.also, begun = false]() mutable {
    if (!std::exchange(begun, current_row(game) == row) && begun) trace.lines.clear();
    trace.look();
    return read();
  };
  player.play_to_row(row + 1);
  trace.look();  // The frame in which the row ended.
  EXPECT_EQ(without_kinds(trace.lines, unchecked), seen);
}

ON_BOTH_DEVICES_FOR_EACH_ROW(lesson_trace_of_row, lessons);

}  // namespace
}  // namespace brek::test
