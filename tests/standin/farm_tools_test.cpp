/*
 * Plays through the work on a farm: harvesting, sowing, feeding, crafting and moving buildings,
 * with and without a lesson's limits. A tap or a long press on an object opens its bubble or lifts
 * it, then a sweep or a drag does the work, and the tests wait for the server's answers before
 * they count goods and events. Since objects() returns copies, states and positions are fetched
 * anew after each change.
 */
#include <gmock/gmock.h>

#include "engine/game_state.h"
#include "farm_player.h"
#include "standin/client/server_link.h"
#include "standin/tools/multi_tool.h"

namespace brek::test {
namespace {

using enum qvn_action;
using enum qvn_object_state;

struct farm_tools : farm_player {
  farm_tools() : farm_player("grown") {}

  // Aims at the middle of the plot's first cell: a plot at (22, 13) gives the point (22.5, 13.5).
  // The points hold only while the camera stays where it is.
  std::vector<screen_point> plot_path(qvn_object_state state) {
    std::vector<screen_point> path;
    for (const field_object& plot : objects("farm_plot", state)) {
      path.push_back(view().world_to_screen({plot.position.x + 0.5, plot.position.y + 0.5}));
    }
    return path;
  }

  // A press of one second picks up a building that may be moved, where a tap would open its
  // bubble.
  void hold(screen_point point) {
    game.press(point);
    game.run_for(1s);
    game.release(point);
  }
};
ON_BOTH_DEVICES(farm_tools);

TEST_P(farm_tools, plots_are_harvested_sown_and_ripen) {
  look_at({25, 16});
  game.tap_at(plot_path(plot_state_ripe).front());
  EXPECT_EQ(tools().get_selected_object()->position, (cell_position{22, 13}));
  game.picture("tool_harvest");
  sweep("ui_harvesting_bubble", plot_path(plot_state_ripe));
  EXPECT_EQ(game.count("corn"), 36);
  EXPECT_EQ(events("clover:harvest"), 3);
  EXPECT_FALSE(game.shown("tool_bubble"));

  // Corn for two plots only, so the sweep over the empty ones runs out at the third and the
  // tooltip says so.
  game.set_count("corn", 2);
  game.tap_at(plot_path(plot_state_empty).front());
  game.run_for(1.5s);
  game.picture("tool_seeds");
  sweep("ui_seeding_bubble", plot_path(plot_state_empty));
  EXPECT_EQ(events("corn:seed"), 2);
  EXPECT_EQ(game.caption("tooltip"), "Not enough: Corn");
  // One for each of the two sweeps, however many plots a sweep passes.
  EXPECT_EQ(events("bubble:move_tool"), 2);
  EXPECT_EQ(events("bubble:move_tool_end"), 2);
  game.run_until([&] { return objects("farm_plot", plot_state_ripe).size() == 2; }, "ripe corn");
}

TEST_P(farm_tools, a_full_silo_leaves_the_crop_standing) {
  std::vector<shed_kind> told;
  // Takes the place of the dialog and notes which shed was reported full.
  game.get<standin::engine_dialogs>().shed_overfill_opener = [&](shed_kind shed) { told.push_back(shed); };
  // Leaves room for 11 more, which is too little for the whole harvest: one ripe plot remains.
  game.server().home().silo_capacity = game.server().home().stored_in(shed_kind::silo) + 11;
  look_at({25, 16});
  game.tap_at(plot_path(plot_state_ripe).front());
  sweep("ui_harvesting_bubble", plot_path(plot_state_ripe));
  EXPECT_EQ(objects("farm_plot", plot_state_ripe).size(), 1);
  // Told once for the whole sweep.
  EXPECT_THAT(told, ::testing::ElementsAre(shed_kind::silo));
}

TEST_P(farm_tools, a_lesson_gets_its_seed_first_and_nothing_else_works) {
  obey(lesson);
  lesson.type = "farm_plot";
  lesson.actions = {action_put};
  lesson.elements = {"multi_button#clover_seed"};
  look_at({25, 16});
  const screen_point empty = plot_path(plot_state_empty).front();
  game.tap_at(center(objects("farm_plot", plot_state_ripe).front()));
  EXPECT_FALSE(game.shown("tool_bubble"));
  game.drag(empty, empty + screen_point{60, 0});
  // The plot is still at the same point, so the drag did not move the camera during the lesson.
  EXPECT_EQ(plot_path(plot_state_empty).front(), empty);

  game.tap_at(empty);
  // The lesson's seed is put in the first place, so the second item is another one and cannot be
  // picked up.
  game.drag(game.reach("ui_fan_item_1"), empty);
  EXPECT_EQ(events("bubble:move_tool"), 0);

  // A demonstration hides the tool that the cursor carries.
  const screen_point seed = game.reach("ui_fan_item_0");
  // Its place was read before it was hidden; a press there must still take the tool.
  game.at("ui_fan_item_0").set_visible(false);
  game.drag(seed, empty);
  wait_for_answers();
  EXPECT_GE(events("clover:seed"), 1);

  // Time passes after the sowing, and the other buildings must still refuse to open.
  game.run_for(20s);
  for (const auto* building : {"berth", "orders_board"}) game.tap_object(building);
  EXPECT_EQ(game.open_dialog_count(), 0);
}

TEST_P(farm_tools, cows_are_fed_at_their_corners_sped_up_and_milked) {
  obey(lesson);
  lesson.type = "cow";
  lesson.actions = {action_pick, action_show_craft_menu};
  lesson.elements = {"multi_button#cow_feed", "multi_button#cow_pick_tool_icon"};
  look_at({15, 23});
  std::vector<screen_point> corners, centers;
  for (const field_object& cow : objects("cow")) {
    // Feeding is aimed two cells up from the cow's position and milking below at its center, so
    // both places must count as the cow.
    corners.push_back(view().field_to_screen({cow.position.x, cow.position.y + 2}));
    centers.push_back(center(cow));
  }
  game.tap_at(corners.front());
  game.picture("tool_feed");
  sweep("ui_animal_bubble", corners);
  EXPECT_EQ(events("cow:feed"), 3);

  game.tap_at(centers.front());
  game.run_for(20s);
  game.picture("tool_progress");
  game.tap("ui_progress_bubble/speedup_button");
  wait_for_answers();
  EXPECT_EQ(game.count("gold"), 148);
  // Only the first cow was sped up; the other two become ready in their own time.
  EXPECT_EQ(events("cow:ready"), 1);
  EXPECT_FALSE(game.shown("tool_bubble"));

  game.run_until([&] { return events("cow:ready") == 3; }, "the other cows");
  game.tap_at(centers.back());
  sweep("ui_animal_bubble", centers);
  EXPECT_EQ(game.count("milk"), 18);
  EXPECT_EQ(objects("cow", animal_state_hungry).size(), 3);
}

TEST_P(farm_tools, a_factory_works_off_its_queue_and_lays_the_goods_out) {
  int opened_level = 0;
  game.get<standin::multi_tool>().level_opener = [&](const field_object& each) { opened_level = each.id; };
  // Fetches a fresh copy at each call, as the queue changes between the checks.
  const auto factory = [&] { return objects("milk_factory").front(); };
  game.tap_object("milk_factory");
  // The factory stands near the top of the screen; its bubble still leaves the HUD's top row whole.
  EXPECT_LE(game.at("tool_bubble").rect().top(), game.at("hud_buttons").rect().y);
  game.tap("ui_factory/level_button");
  EXPECT_EQ(opened_level, factory().id);
  for (int round = 0; round < 4; ++round)
    sweep("ui_factory", {game.at("ui_factory/slot0").screen_rect().center()});
  // Four sweeps put in only three items, as the fourth finds the queue full.
  EXPECT_EQ(factory().crafting_items_count, 3);
  EXPECT_EQ(game.count("milk"), 12);

  game.tap("ui_factory/speedup_button_touch");
  game.run_for(3s);
  game.picture("tool_crafting");
  // The speed-up finished one item, and the two left are waited for below.
  EXPECT_EQ(factory().crafted_items_visible_count, 1);
  EXPECT_EQ(factory().state, state_idle);
  game.run_until([&] { return factory().crafted_items_count == 3; }, "the rest of the queue", 125s);

  game.tap_at(tools().get_first_placeholder_screen_pos(factory()));
  wait_for_answers();
  EXPECT_EQ(game.count("sour_cream"), 9);
  // One tap on the first item collects all that lie there, in a single event.
  EXPECT_EQ(events("sour_cream:collect"), 1);
}

TEST_P(farm_tools, a_building_is_lifted_dragged_and_set_down) {
  obey(lesson);
  lesson.type = "milk_factory";
  lesson.actions = {action_tool_move};
  // The lesson lets the building stand only on the cells from (6, 14), four by four.
  lesson.cells = {{6, 14, 4, 4}};
  const auto factory = [&] { return objects("milk_factory").front(); };
  look_at({9, 18});
  hold(center(objects("feed_mill").front()));
  // The lesson names another type, so a long press does not lift the feed mill.
  EXPECT_EQ(tools().active_tool(), qvn_tool_type::multi);

  hold(center(factory()));
  // The release that ends the lifting press is not yet a drag.
  EXPECT_EQ(events("tutorial:edit_tool_touch_up"), 0);
  game.drag(center(factory()), view().field_to_screen({4, 26}));
  // The pointer holds the building by its middle, two cells in from its corner: (4, 26) gives (2,
  // 24).
  EXPECT_EQ(factory().position, (cell_position{2, 24}));
  game.picture("tool_move");
  tools().cancel_edit_tool();
  // Cancelling brings back the position from before the lift.
  EXPECT_EQ(factory().position, (cell_position{6, 19}));

  hold(center(factory()));
  game.drag(center(factory()), view().field_to_screen({8, 16}));
  EXPECT_EQ(events("tutorial:edit_tool_touch_up"), 2);
  // A building already lifted can still be set down when the lesson no longer allows moving.
  lesson.actions.clear();
  game.tap_at(center(factory()));
  wait_for_answers();
  // The cancelled move counts as well as the finished one.
  EXPECT_EQ(events("tutorial:edit_building_begin"), 2);
  EXPECT_EQ(events("tutorial:edit_building_end"), 2);
  EXPECT_EQ(game.server().home().first_of_type("milk_factory")->position, (cell_position{6, 14}));
}

TEST_P(farm_tools, a_refused_move_puts_the_building_back) {
  look_at({9, 18});
  hold(center(objects("milk_factory").front()));
  game.drag(center(objects("milk_factory").front()), view().field_to_screen({8, 16}));
  // Set before the tap, since the tap is what sends the move.
  link().refuse_next("move");
  game.tap_at(view().field_to_screen({8, 16}));
  wait_for_answers();
  // The new place is given up once the refusal arrives.
  EXPECT_EQ(objects("milk_factory").front().position, (cell_position{6, 19}));
  EXPECT_EQ(tools().active_tool(), qvn_tool_type::multi);
}

TEST_P(farm_tools, a_friends_farm_cannot_be_worked) {
  game.engine().native().visit_friend("2001");
  game.settle();
  game.tap_object("farm_plot");
  hold(center(objects("farm_plot").front()));
  // Neither the tap nor the long press opened any tools.
  EXPECT_FALSE(game.shown("tool_bubble"));
  EXPECT_FALSE(game.shown("button_shop"));
  EXPECT_EQ(tools().active_tool(), qvn_tool_type::multi);
}

}  // namespace
}  // namespace brek::test
