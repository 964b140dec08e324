#include "tutorial/lesson_trace.h"

#include "engine/concat.h"
#include "standin/client/server_link.h"
#include "support/game_test.h"
#include "support/new_farm.h"
#include "support/whole_tutorial.h"
#include "tutorial/lesson_test.h"

namespace brek::test {
namespace {

struct lesson_case {
  int row;
  std::vector<std::string> seen;  // From the start of the row to the frame in which the next one starts.
  // No new visitor comes, where the lesson names none and one would come only by chance.
  bool without_new_visitors = false;
};

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> lines;
  for (const auto& part : parts) lines.insert(lines.end(), part.begin(), part.end());
  return lines;
}

// One pass of the shop flow for a plot: the shop button, then the plot dragged to its cell, where the arrow
// bounces until it is put.
std::vector<std::string> plot_purchase(std::string_view cell) {
  const std::string bubble = "bubble sheriff *tutorial_stage_buy_plots_bubble tail bottom right";
  return {bubble,
          "tap button_shop from top left",
          "bubble sheriff gone",
          bubble,
          concat("drag shop_item_farm_plot to cell ", cell,
                 " from top right over 1.0 s fading 1.00>0.00 in 0.4 s"),
          concat("arrow over cell ", cell),
          "arrow gone",
          "bubble sheriff gone"};
}

// "A|B" in a line reads A on a phone and B on a tablet.
std::vector<std::string> on_device(std::vector<std::string> lines, bool phone) {
  for (auto& line : lines) {
    const auto bar = line.find('|');
    if (bar == std::string::npos) continue;
    const auto start = line.rfind(' ', bar) + 1, end = std::min(line.find(' ', bar), line.size());
    line.replace(start, end - start,
                 phone ? line.substr(start, bar - start) : line.substr(bar + 1, end - bar - 1));
  }
  return lines;
}

// The text keys, or the flights, that the lines name.
std::vector<std::string> named_in(const std::vector<std::string>& seen, std::string_view kind) {
  std::vector<std::string> names;
  for (const auto& line : seen) {
    if (const auto space = line.find(kind); space != std::string::npos)
      names.push_back(line.substr(space + 1, line.find(' ', space + 1) - space - 1));
  }
  return names;
}

// A sweep holds its tool for the sweep's time and the trail's 0.375 s fade (0.525 s to a single target); a
// drag from the shop holds its item 0.375 s before its 0.6 s flight, and a building is held while the hand
// fades in for 0.375 s.
const lesson_case lessons[] = {
    // The sheriff walks in during the flight and greets the newcomer once he stands idle.
    {1,
     {"show sheriff", "play sheriff move loop", "walk sheriff tutorial_npc_track_stage_1.xml",
      "flight camera_stage_1", "play sheriff idle_1 loop",
      "speech *tutorial_stage_welcome_dialog by sheriff_1"}},
    // The farm begins at this row, so the sheriff is made anew and put where the welcome left him; the idle
    // list comes behind the looping idle that he already plays, and is not seen. The house builds itself once
    // its site is put.
    {2,
     {"show sheriff", "play sheriff idle_1 loop", "jump sheriff tutorial_npc_track_stage_1.xml end",
      "flight camera_stage_2_2", "bubble sheriff *tutorial_stage_restore_bcd_bubble tail bottom left",
      "tap big_family_house_buildsite from top right", "bubble sheriff gone"}},
    // A sheriff made anew is hurried by two seconds; whether his walk ends before the flight is the bundle's
    // timing. The barn, like the silo, builds itself once its site is put.
    {3,
     {"show sheriff", "play sheriff move loop", "walk sheriff tutorial_npc_track_stage_2.xml",
      "flight camera_stage_2", "play sheriff idle_1 loop",
      "bubble sheriff *tutorial_stage_restore_barn_bubble tail bottom right",
      "tap barn_buildsite from top right", "bubble sheriff gone"}},
    {4,
     {"show sheriff", "play sheriff move loop", "walk sheriff tutorial_npc_track_stage_3.xml",
      "play sheriff idle_1 loop", "flight camera_stage_3",
      "bubble sheriff *tutorial_stage_restore_silo_bubble tail bottom right",
      "tap silo_buildsite from top right", "bubble sheriff gone"}},
    // The hand points at the last plot of the first column until the harvest bubble opens, then sweeps the
    // sickle from it over the ripe plots; the player's one sweep counts the six plots.
    {5,
     {"show sheriff", "play sheriff move loop", "walk sheriff tutorial_npc_track_stage_4.xml",
      "play sheriff idle_1 loop", "flight camera_stage_4",
      "bubble sheriff *tutorial_stage_harvesting_crops_begin tail bottom left|right",
      "tap farm_plot from top right",
      "bubble sheriff *tutorial_stage_harvesting_crops_do tail bottom left|right",
      "drag ui_fan_item_0 to farm_plot from top right over 1.9 s fading 1.00>0.00 in 0.4 s",
      "bubble sheriff gone"}},
    // The sheriff stands where the harvest's walk ended.
    {6,
     {"show sheriff", "play sheriff idle_1 loop", "jump sheriff tutorial_npc_track_stage_4.xml end",
      "flight camera_stage_4_1", "bubble sheriff *tutorial_stage_seeding_crops_begin tail bottom left|right",
      "tap farm_plot from top right",
      "bubble sheriff *tutorial_stage_seeding_crops_do tail bottom left|right",
      "drag ui_fan_item_0 to farm_plot from top right over 1.9 s fading 1.00>0.00 in 0.4 s",
      "bubble sheriff gone", "speech *tutorial_stage_seeding_crops_dialog by sheriff_1"}},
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
      "speech *tutorial_stage_buy_cows_dialog_text by sheriff_1",
      "bubble sheriff *tutorial_stage_buy_cows_open_shop tail right",
      "tap button_shop from top left",
      "bubble sheriff gone",
      "bubble sheriff *tutorial_stage_buy_cows_buy_cow_1 tail bottom left",
      "drag shop_item_cow to cow_yard from top right over 1.0 s fading 1.00>0.00 in 0.4 s",
      "bubble sheriff gone",
      "bubble sheriff *tutorial_stage_buy_cows_open_shop tail right",
      "tap button_shop from top left",
      "bubble sheriff gone",
      "bubble sheriff *tutorial_stage_buy_cows_buy_cow_2 tail bottom left",
      "drag shop_item_cow to cow_yard from top right over 1.0 s fading 1.00>0.00 in 0.4 s",
      "bubble sheriff gone",
      "bubble sheriff *tutorial_stage_buy_cows_open_shop tail right",
      "tap button_shop from top left",
      "bubble sheriff gone",
      "bubble sheriff *tutorial_stage_buy_cows_buy_cow_3 tail bottom left",
      "drag shop_item_cow to cow from top right over 1.0 s fading 1.00>0.00 in 0.4 s",
      "bubble sheriff gone"}},
    // The sheriff stands where lesson 7 left him; his idle list goes on with the loop that he already plays.
    // The hand points two cells up from the first hungry cow's cell, at the corner of her cells on the yard,
    // and sweeps the feed over those corners of the three cows, lifting on the last one's.
    {8,
     {"show sheriff", "play sheriff idle_1 loop", "jump sheriff tutorial_npc_track_stage_7.xml end",
      "flight camera_stage_5_1", "bubble sheriff *tutorial_stage_feeding_cows_begin tail left",
      "tap cow_yard from top right", "bubble sheriff *tutorial_stage_feeding_cows_do tail left",
      "drag ui_fan_item_0 to cow from top right over 1.4 s fading 1.00>0.00 in 0.4 s",
      "bubble sheriff gone"}},
    // One tap at a time, at the first producing cow while her bubble is closed and at its speed-up button
    // while it is open: once under the first bubble, then for the two other cows under the second.
    {9,
     {"show sheriff", "play sheriff idle_1 loop", "jump sheriff tutorial_npc_track_stage_7.xml end",
      "flight camera_stage_5_1", "bubble sheriff *tutorial_stage_accelerate_cows_begin tail bottom right",
      "tap cow from top right", "tap speedup_button from top right", "bubble sheriff gone",
      "bubble sheriff *tutorial_stage_accelerate_cows_do tail bottom right", "tap cow from top right",
      "tap speedup_button from top right", "tap cow from top right", "tap speedup_button from top right",
      "bubble sheriff gone"}},
    // The hand points at the middle of the first cow whose milk is ready, then sweeps the pail over the
    // middles of the three.
    {10,
     {"show sheriff", "play sheriff idle_1 loop", "jump sheriff tutorial_npc_track_stage_7.xml end",
      "flight camera_stage_5_1", "bubble sheriff *tutorial_stage_harvesting_milk_begin tail left",
      "tap cow from top right", "bubble sheriff *tutorial_stage_harvesting_milk_do tail left",
      "drag ui_fan_item_0 to cow from top right over 1.4 s fading 1.00>0.00 in 0.4 s",
      "bubble sheriff gone"}},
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
      "bubble sheriff *tutorial_stage_rename_farm_begin tail bottom left",
      "tap country_girl from top right",
      "bubble sheriff gone",
      "speech *tutorial_stage_rename_farm_dialog by country_girl_1",
      "open ui_name_your_farm",
      "hud shown",
      "play country_girl move loop",
      "walk country_girl tutorial_npc_parking_girl.xml back",
      "speech *tutorial_stage_rename_farm_end by country_girl_1",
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
      "speech *tutorial_stage_buy_milk_factory_dialog_text by sheriff_1",
      "bubble sheriff *tutorial_stage_buy_milk_factory_open_shop tail bottom right",
      "tap button_shop from top left",
      "bubble sheriff gone",
      "bubble sheriff *tutorial_stage_buy_milk_factory_open_shop tail bottom right",
      "drag shop_item_milk_factory to cell 8,21 from top right over 1.0 s fading 1.00>0.00 in 0.4 s",
      "arrow over cell 8,21",
      "arrow gone",
      "jump sheriff tutorial_npc_track_stage_12.xml end",
      "bubble sheriff gone",
      "bubble sheriff *tutorial_stage_buy_milk_factory_bubble tail bottom right",
      "tap milk_factory_buildsite from top right",
      "tap speedup_button from top right",
      "bubble sheriff gone",
      "bubble sheriff *tutorial_stage_buy_milk_factory_second tail bottom right",
      "tap milk_factory_buildsite from top right",
      "bubble sheriff gone"}},
    // The camera flies before the sheriff appears where lesson 12's walk ended. The hand taps the factory and
    // drags the sour cream from the first recipe straight into the first slot, which takes no touch of its
    // own, so the drop lands on the crafting bubble. That bubble stays open after the put, so the speed-up
    // button is shown at once; last the hand taps the finished sour cream on the factory. Each phase has its
    // own bubble.
    {13,
     {"flight camera_stage_13", "show sheriff", "play sheriff idle_1 loop",
      "jump sheriff tutorial_npc_track_stage_12.xml end",
      "bubble sheriff *tutorial_stage_produce_sour_cream_begin tail bottom right",
      "tap milk_factory from top right",
      "bubble sheriff *tutorial_stage_produce_sour_cream_do tail bottom right",
      "drag ui_fan_item_0 to ui_factory from top right over 0.9 s fading 1.00>0.00 in 0.4 s",
      "bubble sheriff gone", "bubble sheriff *tutorial_stage_produce_sour_cream_bubble tail bottom right",
      "tap speedup_button_touch from top right", "bubble sheriff gone",
      "bubble sheriff *tutorial_stage_produce_sour_cream_second tail bottom right",
      "tap milk_factory from top right", "bubble sheriff gone"}},
    // As the milk factory, below the yard.
    {14,
     {"show sheriff",
      "play sheriff move loop",
      "walk sheriff tutorial_npc_track_stage_14.xml",
      "flight camera_stage_14",
      "play sheriff idle_1 loop",
      "jump sheriff tutorial_npc_track_stage_14.xml end",
      "jump sheriff tutorial_npc_track_stage_14.xml end",
      "speech *tutorial_stage_buy_feed_mill_dialog_text by sheriff_1",
      "bubble sheriff *tutorial_stage_buy_feed_mill_open_shop tail bottom right",
      "tap button_shop from top left",
      "bubble sheriff gone",
      "bubble sheriff *tutorial_stage_buy_feed_mill_open_shop tail bottom right",
      "drag shop_item_feed_mill to cell 14,15 from top right over 1.0 s fading 1.00>0.00 in 0.4 s",
      "arrow over cell 14,15",
      "arrow gone",
      "jump sheriff tutorial_npc_track_stage_14.xml end",
      "bubble sheriff gone",
      "bubble sheriff *tutorial_stage_buy_feed_mill_bubble tail bottom right",
      "tap feed_mill_buildsite from top right",
      "tap speedup_button from top right",
      "bubble sheriff gone",
      "bubble sheriff *tutorial_stage_buy_feed_mill_second tail bottom right",
      "tap feed_mill_buildsite from top right",
      "bubble sheriff gone"}},
    // The sheriff, just made, is hurried, yet his walk ends after the flight (the bundle's timing). Three
    // passes of the purchase flow, each to the cell two right of the second column's next plot, from its top;
    // the flow's end takes the bubble.
    {15, joined({{"show sheriff", "play sheriff move loop", "walk sheriff tutorial_npc_track_stage_15.xml",
                  "flight camera_stage_15", "play sheriff idle_1 loop",
                  "speech *tutorial_stage_buy_plots_dialog by sheriff_1"},
                 plot_purchase("26,17"),
                 plot_purchase("26,15"),
                 plot_purchase("26,13")})},
    // The flight waits for the sheriff's walk. The advice for the open seeding bubble has the same words, so
    // the bubble does not change: the hand points at the last plot of the first column, then sweeps the seed
    // from the bubble over the empty plots.
    {16,
     {"show sheriff", "play sheriff move loop", "walk sheriff tutorial_npc_track_stage_15.xml",
      "play sheriff idle_1 loop", "flight camera_stage_16",
      "bubble sheriff *tutorial_stage_plant_clover_seed_begin tail left", "tap farm_plot from top right",
      "drag ui_fan_item_0 to farm_plot from top right over 1.4 s fading 1.00>0.00 in 0.4 s",
      "bubble sheriff gone"}},
    // She arrives on her own first walk-in route, and in that frame the lesson turns her to her parking spot;
    // her order bubble, which shows only once a visitor has parked, comes when she stands. The order dialog
    // opens with her voice, and while the thanks are on screen the server's answer takes her bubble.
    {17,
     {"hud hidden",
      "show country_girl",
      "play country_girl move loop",
      "walk country_girl country_girl_track_in.xml",
      "walk country_girl tutorial_npc_parking.xml",
      "show sheriff",
      "play sheriff move loop",
      "walk sheriff tutorial_npc_track_stage_17.xml",
      "flight camera_stage_17",
      "play sheriff idle_1 loop",
      "jump sheriff tutorial_npc_track_stage_17.xml end",
      "play country_girl idle_1 loop",
      "show country_girl bubble",
      "bubble sheriff *tutorial_stage_talk_to_country_girl_sheriff_message tail bottom left",
      "tap country_girl from top right",
      "hud shown",
      "sound npc_woman_3",
      "bubble sheriff gone",
      "open ui_person_order",
      "tap btn1 from top right",
      "sound button_click",
      "speech *tutorial_stage_talk_to_country_girl_girl_greeting by country_girl_1",
      "close ui_person_order",
      "hide country_girl bubble",
      "play country_girl done"}},
    // On the new farm the wagon drives in while the sheriff walks (the bundle's timing ends his walk before
    // the
    // flight); the board is shown from its own corner, the send button, inside its frame, from the upper
    // left.
    {18,
     {"board in tutor",
      "show wagon_1",
      "hide wagon_1 click_fx",
      "play wagon_1 run_back",
      "show sheriff",
      "play sheriff move loop",
      "walk sheriff tutorial_npc_track_stage_46.xml",
      "play wagon_1 idle loop",
      "sound carriage_stop",
      "play sheriff idle_1 loop",
      "flight camera_stage_46",
      "speech *tutorial_stage_order_board_dialog by sheriff_1",
      "bubble sheriff *tutorial_stage_order_board_bubble tail bottom left",
      "tap orders_board from its top left corner",
      "bubble sheriff gone",
      "open ui_orders",
      "tap contract_cell_0 from top right",
      "tap send_btn from top left",
      "sound carriage_start",
      "play wagon_1 run_out",
      "close ui_orders",
      "board as usual"}},
    // Reached from row 18, so the sheriff already plays his idle when he is put at his track's end. The
    // wagon,
    // hurried, comes back.
    {19,
     {"board as usual", "jump sheriff tutorial_npc_track_stage_46.xml end", "flight camera_stage_47",
      "board in tutor", "bubble sheriff *tutorial_stage_order_board_bubble1 tail bottom left",
      "play wagon_1 run_back", "board as usual", "play wagon_1 idle loop", "sound carriage_stop",
      "show wagon_1 click_fx", "play wagon_1 click_fx ready_in", "bubble sheriff gone",
      "bubble sheriff *tutorial_stage_order_board_bubble2 tail bottom left",
      "play wagon_1 click_fx ready loop", "tap wagon_1 from top right", "hide wagon_1 click_fx",
      "bubble sheriff gone", "speech *tutorial_stage_order_board_dialog1 by sheriff_1"},
     true},
    // The wagon, made with the farm, drives back to the board and stops there (the bundle's timing). The
    // sheriff and Mery walk in during the flight; once both stand, he is put at the end of his track, where
    // he
    // stays while the hand points at her, at the friends button and at her entry in the panel. With the panel
    // closed the bubble goes, and both leave the field.
    {20,
     {"show wagon_1",
      "hide wagon_1 click_fx",
      "play wagon_1 run_back",
      "show sheriff",
      "play sheriff move loop",
      "walk sheriff sheriff_track_npc_53.xml",
      "show jill",
      "play jill move loop",
      "walk jill jill_track_npc_53.xml",
      "play sheriff idle_1 loop",
      "flight camera_stage_53",
      "hud hidden",
      "play jill idle_1 loop",
      "jump sheriff sheriff_track_npc_53.xml end",
      "bubble sheriff *tutorial_stage_show_jill_sheriff_message tail bottom left",
      "tap jill from top right",
      "bubble sheriff gone",
      "speech *tutorial_stage_show_jill_girl_greeting by jill_1",
      "play wagon_1 idle loop",
      "sound carriage_stop",
      "speech *tutorial_stage_show_jill_dialog by sheriff_1",
      "hud shown",
      "bubble sheriff *tutorial_stage_show_jill_sheriff_message2 tail bottom left",
      "friends blink",
      "tap button_friends from top right",
      "open ui_friends_panel",
      "friends still",
      "tap touch_rect-42 from top right",
      "close ui_friends_panel",
      "bubble sheriff gone",
      "hide sheriff",
      "hide jill"}},
    {21,
     {"show wagon_1",
      "hide wagon_1 click_fx",
      "play wagon_1 run_back",
      "hide wagon_1",
      "show train_1",
      "play train_1 idle_in loop",
      "hide train_1 1_2",
      "hide train_1 1_3",
      "hide train_1 1_4",
      "hide train_1 2_2",
      "hide train_1 2_3",
      "hide train_1 2_4",
      "hide train_1 3_2",
      "hide train_1 3_3",
      "hide train_1 3_4",
      "show jill",
      "play jill move loop",
      "walk jill jill_track_npc_53.xml",
      "play jill idle_1 loop",
      "show sheriff",
      "play sheriff idle_1 loop",
      "jump sheriff sheriff_track_npc_57.xml end",
      "flight camera_stage_56",
      "speech *tutorial_stage_visit_jill_market_dialog by jill_1",
      "arrow over market",
      "bubble sheriff *tutorial_stage_visit_jill_market_sheriff_message tail bottom left",
      "tap market from top right",
      "open ui_market",
      "arrow gone",
      "bubble sheriff gone",
      "tap close_button from bottom left",
      "close ui_market",
      "speech *tutorial_stage_visit_jill_market_jill_message by jill_1",
      "tap button_home_copy from top left",
      "hide sheriff",
      "hide jill"}},
    {22,
     {"show wagon_1",
      "hide wagon_1 click_fx",
      "play wagon_1 run_back",
      "show sheriff",
      "play sheriff move loop",
      "jump sheriff tutorial_npc_track_stage_65.xml end",
      "play sheriff idle_1 loop",
      "flight camera_stage_65",
      "speech *tutorial_stage_put_to_rights_sheriff_message by sheriff_1",
      "bubble sheriff *tutorial_stage_put_to_rights_sheriff_message_tap_on_object_for_move tail bottom left",
      "play wagon_1 idle loop",
      "sound carriage_stop",
      "tap milk_factory from top right",
      "arrow over cell 8,16",
      "bubble sheriff *tutorial_stage_put_to_rights_sheriff_message_move tail bottom left",
      "drag milk_factory to cell 8,16 over 1.0 s fading 1.00>0.00 in 0.4 s",
      "drag milk_factory to cell 8,16 over 1.0 s fading 0.00>1.00>0.00 in 0.4 s",
      "arrow gone",
      "bubble sheriff *tutorial_stage_put_to_rights_sheriff_message_tap_on_any tail bottom left",
      "tap cell 5,21 from bottom left",
      "bubble sheriff gone",
      "speech *tutorial_stage_put_to_rights_sheriff_message_pigs by sheriff_1",
      "play sheriff move loop",
      "walk sheriff npc_track_out.xml",
      "hide sheriff"},
     true},
    // The market lesson on a farm just loaded, whose wagon stands back at the board. The lesson's own sheriff
    // walks in; the hand shows the market from the upper right of a point a third into it, and once the
    // market is open the bubble goes and the hand shows its close button from the lower left. He stays where
    // he stopped until the runner, between this row's quest and the next one's, ends the guidance and
    // removes its characters.
    {23,
     {"show wagon_1", "hide wagon_1 click_fx", "play wagon_1 run_back", "show sheriff",
      "play sheriff move loop", "walk sheriff tutorial_npc_track_stage_66.xml", "flight camera_stage_66",
      "play sheriff idle_1 loop", "bubble sheriff *tutorial_stage_market_bubble tail bottom left",
      "tap market from top right", "open ui_market", "bubble sheriff gone",
      "tap close_button from bottom left", "close ui_market", "hide sheriff"}},
    // The newspaper lesson: the sheriff walks his route and is set at its end. The hand shows the close
    // button only after three seconds of reading; once it is closed he walks off the farm. The wagon's return
    // ends when the bundle's timing has it.
    {24,
     {"show wagon_1",
      "hide wagon_1 click_fx",
      "play wagon_1 run_back",
      "show sheriff",
      "play sheriff move loop",
      "walk sheriff tutorial_npc_track_stage_67.xml",
      "flight camera_stage_67",
      "play sheriff idle_1 loop",
      "jump sheriff tutorial_npc_track_stage_67.xml end",
      "bubble sheriff *tutorial_stage_magazine_bubble tail bottom right",
      "tap mailbox from top right",
      "play wagon_1 idle loop",
      "sound carriage_stop",
      "sound mail_paper",
      "open ui_mailbox_dlg",
      "bubble sheriff gone",
      "sound mail_paper",  // The paper opens at its first page once the ads have come.
      "tap close_button from bottom left",
      "sound button_click",
      "close ui_mailbox_dlg",
      "play sheriff move loop",
      "walk sheriff tutorial_npc_track_out_stage_67.xml"}},
    // The lesson ends as soon as the build site's window is up, which it leaves open; the sheriff stays until
    // the runner, finding the boatman's lesson unable to start, ends the guidance and removes its characters
    // in the next row's first frame.
    {25,
     {"show wagon_1", "hide wagon_1 click_fx", "play wagon_1 run_back", "show sheriff",
      "play sheriff move loop", "walk sheriff tutorial_npc_track_stage_68.xml", "flight camera_stage_68",
      "play sheriff idle_1 loop", "bubble sheriff *tutorial_stage_sawmill_bubble tail bottom right",
      "tap board_sawmill_buildsite from top right", "bubble sheriff gone", "hide sheriff"}},
    // The boatman sails in as the farm loads; the camera flies to the berth while he comes, and he greets the
    // player once moored, with his bubble up. The wagon's return ends when the bundle's timing has it.
    {26,
     {"show wagon_1", "hide wagon_1 click_fx", "play wagon_1 run_back", "show boatman",
      "play boatman walk_in", "flight camera_stage_100", "play wagon_1 idle loop", "sound carriage_stop",
      "play boatman idle loop", "show boatman bubble",
      "speech *tutorial_stage_hunter_welcome_dialog by npc_hunter"}},
    // The lesson opens the search and returns in the frame in which it starts; by that frame's end the runner
    // has moved on to the next row, whose record begins with the same window.
    {27, {"open ui_barn_silo_tabwidget"}},
    // The search chosen, the boat sails out and is gone; the paused lesson waits, with no visitor coming by
    // chance, until the boat is back near the berth. The camera flies there, the goods open once he has
    // moored, and a purchase sends him out again; the last
    // line comes in the frame in which the goods close.
    {28,
     {"open ui_barn_silo_tabwidget", "close ui_barn_silo_tabwidget", "sound boat_start",
      "hide boatman bubble", "play boatman walk_away", "hide boatman", "show boatman", "play boatman walk_in",
      "flight camera_stage_102_1", "play boatman idle loop", "show boatman bubble", "open ui_main_hunter",
      "sound boat_start", "hide boatman bubble", "play boatman walk_away",
      "speech *tutorial_stage_hunter_question_dialog2 by npc_hunter", "close ui_main_hunter"},
     true},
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
  const auto& [row, seen, without_new_visitors] = std::get<1>(GetParam());
  if (without_new_visitors) game.get<standin::server_link>().hold("brek_create_npc_with_order_command");
  lesson_trace trace(game, named_in(seen, " *"), named_in(seen, " camera_stage"));
  // Every frame of the row, also those of the player's own strokes.
  game.after_step = [&, begun = false]() mutable {
    if (current_row(game) > row) return;
    if (!std::exchange(begun, current_row(game) == row) && begun) trace.lines.clear();
    trace.look();
  };
  reading_follower(game).play_to_row(row + 1);
  game.after_step = nullptr;
  // And the frame in which the next row starts, which still shows what ended this one.
  trace.look();
  EXPECT_EQ(trace.lines, on_device(seen, !game.is_tablet()));
}

ON_BOTH_DEVICES_FOR_EACH_ROW(lesson_trace_of_row, lessons);

}  // namespace
}  // namespace brek::test
