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
    // The farm begins at this row, so the sheriff is made anew and put where the welcome left him; the idle
    // list comes behind the looping idle that he already plays, and is not seen. The house builds itself once
    // its site is put.
    {2,
     {"show sheriff", "play sheriff idle_1 loop", "jump sheriff tutorial_npc_track_stage_1.xml end",
      "flight camera_stage_2_2", "bubble sheriff *tutorial_stage_restore_bcd_bubble",
      "tap big_family_house_buildsite from top right", "bubble sheriff gone"}},
    // A sheriff made anew is hurried by two seconds; whether his walk ends before the flight is the bundle's
    // timing. The barn, like the silo, builds itself once its site is put.
    {3,
     {"show sheriff", "play sheriff move loop", "walk sheriff tutorial_npc_track_stage_2.xml",
      "flight camera_stage_2", "play sheriff idle_1 loop",
      "bubble sheriff *tutorial_stage_restore_barn_bubble", "tap barn_buildsite from top right",
      "bubble sheriff gone"}},
    {4,
     {"show sheriff", "play sheriff move loop", "walk sheriff tutorial_npc_track_stage_3.xml",
      "play sheriff idle_1 loop", "flight camera_stage_3",
      "bubble sheriff *tutorial_stage_restore_silo_bubble", "tap silo_buildsite from top right",
      "bubble sheriff gone"}},
    // The hand points at the last plot of the first column until the harvest bubble opens, then sweeps the
    // sickle from it over the ripe plots; the player's one sweep counts the six plots.
    {5,
     {"show sheriff", "play sheriff move loop", "walk sheriff tutorial_npc_track_stage_4.xml",
      "play sheriff idle_1 loop", "flight camera_stage_4",
      "bubble sheriff *tutorial_stage_harvesting_crops_begin", "tap farm_plot from top right",
      "bubble sheriff *tutorial_stage_harvesting_crops_do",
      "drag ui_fan_item_0 to farm_plot from top right fading 1.00>0.00", "bubble sheriff gone"}},
    // The sheriff stands where the harvest's walk ended.
    {6,
     {"show sheriff", "play sheriff idle_1 loop", "jump sheriff tutorial_npc_track_stage_4.xml end",
      "flight camera_stage_4_1", "bubble sheriff *tutorial_stage_seeding_crops_begin",
      "tap farm_plot from top right", "bubble sheriff *tutorial_stage_seeding_crops_do",
      "drag ui_fan_item_0 to farm_plot from top right fading 1.00>0.00", "bubble sheriff gone",
      "speech *tutorial_stage_seeding_crops_dialog"}},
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
    {12,
     {"flight camera_stage_12",
      "speech *tutorial_stage_buy_milk_factory_dialog_text",  // The purchase flow shows the bubble anew once
                                                              // the item is marked.
      "bubble sheriff *tutorial_stage_buy_milk_factory_open_shop",
      "bubble sheriff *tutorial_stage_buy_milk_factory_open_shop",
      "bubble sheriff *tutorial_stage_buy_milk_factory_bubble",
      "bubble sheriff *tutorial_stage_buy_milk_factory_second"},
     only_the_first_kinds},
    {13,
     {"flight camera_stage_13", "bubble sheriff *tutorial_stage_produce_sour_cream_begin",
      "bubble sheriff *tutorial_stage_produce_sour_cream_do",
      "bubble sheriff *tutorial_stage_produce_sour_cream_bubble",
      "bubble sheriff *tutorial_stage_produce_sour_cream_second"},
     only_the_first_kinds},
    {14,
     {"flight camera_stage_14",
      "speech *tutorial_stage_buy_feed_mill_dialog_text",  // The purchase flow shows the bubble anew once the
                                                           // item is marked.
      "bubble sheriff *tutorial_stage_buy_feed_mill_open_shop",
      "bubble sheriff *tutorial_stage_buy_feed_mill_open_shop",
      "bubble sheriff *tutorial_stage_buy_feed_mill_bubble",
      "bubble sheriff *tutorial_stage_buy_feed_mill_second"},
     only_the_first_kinds},
    {15,
     {"flight camera_stage_15",
      "speech *tutorial_stage_buy_plots_dialog",  // Asking to open the shop, and again once the plot is
                                                  // marked, for each of three plots.
      "bubble sheriff *tutorial_stage_buy_plots_bubble", "bubble sheriff *tutorial_stage_buy_plots_bubble",
      "bubble sheriff *tutorial_stage_buy_plots_bubble", "bubble sheriff *tutorial_stage_buy_plots_bubble",
      "bubble sheriff *tutorial_stage_buy_plots_bubble", "bubble sheriff *tutorial_stage_buy_plots_bubble"},
     only_the_first_kinds},
    {16,
     {"flight camera_stage_16", "bubble sheriff *tutorial_stage_plant_clover_seed_begin"},
     only_the_first_kinds},
    {17,
     {"hud hidden", "flight camera_stage_17",
      "bubble sheriff *tutorial_stage_talk_to_country_girl_sheriff_message", "hud shown",
      "open ui_person_order", "speech *tutorial_stage_talk_to_country_girl_girl_greeting",
      "close ui_person_order"},
     only_the_first_kinds},
    {18,
     {"board in tutor", "flight camera_stage_46", "speech *tutorial_stage_order_board_dialog",
      "bubble sheriff *tutorial_stage_order_board_bubble", "open ui_orders", "close ui_orders"},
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
  // Every frame, also those of the player's own strokes, until the next row begins.
  game.after_frame = [&, begun = false]() mutable {
    const bool in_row = current_row(game) == row;
    if (in_row && !std::exchange(begun, true)) trace.lines.clear();
    if (in_row || !begun) trace.look();
  };
  reading_follower(game).play_to_row(row + 1);
  game.after_frame = {};
  EXPECT_EQ(without_kinds(trace.lines, unchecked), seen);
}

ON_BOTH_DEVICES_FOR_EACH_ROW(lesson_trace_of_row, lessons);

}  // namespace
}  // namespace brek::test
