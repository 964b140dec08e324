/*
 * Runs the tutorial's shared flows for buying, building, repairing and waiting on a quest inside a
 * playing game, as the body of a lesson that stands in for a row's own. The fixture prepares a
 * farm at that row; teach() then puts the body in, parks the following row on an endless lesson
 * and steps the game. From there the test drives the player and watches bubbles, permissions, the
 * hand and the fader, and reaching the next row shows that the body has run to its end. Two tests
 * close the file with the quests themselves: where a new farm can start, and when later ones are
 * passed over.
 */
#include "engine/quests.h"
#include "engine/scene_view.h"
#include "engine/windows.h"
#include "standin/guidance/fader_node.h"
#include "standin/windows/screen.h"
#include "support/new_farm.h"
#include "support/recording_canvas.h"
#include "tutorial/building_flows.h"
#include "tutorial/lesson_test.h"
#include "tutorial/lesson_trace.h"
#include "tutorial/plot_paths.h"
#include "tutorial/shop_flow.h"
#include "tutorial/tool_waits.h"

namespace brek::test {
namespace {

// Columns 6 to 9 and rows 19 to 22. The hand drops the factory at {8, 21}, the middle, and it then
// stands at the corner {6, 19}.
constexpr cell_rect factory_cells{6, 19, 4, 4};

// Callers work out screen points after this returns, since it moves the camera and a point taken
// earlier would belong to the old view.
task<npc_handle> open_at(tutorial& ctx, world_position view) {
  take_screen(ctx);
  ctx.camera.set_target(view);
  ctx.fader.grab_field();
  co_return co_await ctx.show_npc(standing_sheriff(), {.nofocus = true});
}

task<> buy_and_build_factory(tutorial& ctx) {
  const auto sheriff = co_await open_at(ctx, {7, 20});
  // Fixed once for the whole flow, with the camera on {7, 20}. The arrow and the dragged item both
  // aim at this one screen point.
  const screen_point place = ctx.engine.scene_view().field_to_screen({8, 21});
  // Buying counts as done when either the build site or the finished factory exists. A lesson
  // started afresh after the placing therefore goes straight on to the construction and does not
  // sell a second factory. The cells are opened along with the arrow, not from the start.
  co_await do_buy_objects(
      ctx,
      {.npc = sheriff,
       .pre_action_text = "Open the shop",
       .shop_category = qvn_shop_category::productions,
       .object_type = "milk_factory",
       .tap_and_put_animation = drag_item_to(ctx, [place] { return place; }),
       .arrow_animation =
           [&](pointer_arrow& arrow, screen_point) {
             arrow.point_to(place);
             ctx.gating.add_enabled_cells(factory_cells);
           },
       .is_not_complete_func =
           [&] { return !ctx.first_object("milk_factory_buildsite") && !ctx.first_object("milk_factory"); }});
  co_await do_factory_building(ctx,
                               {standing_sheriff(), "milk_factory_buildsite", "milk_factory", "Wait", "Tap"});
}

task<> build_factory(tutorial& ctx) {
  co_await buy_and_build_factory(ctx);
  ctx.fire("milk_factory");
}

// Stands by once its flows are over, with what they leave allowed.
template <task<> (*Flows)(tutorial&)>
task<> flows_then_stay(tutorial& ctx) {
  // The flow's own frame is gone when this returns, and with it the permissions held in its
  // locals. The wait that follows keeps the row from moving on, and tests recognise the moment by
  // the last running task, whose name ends in "done".
  co_await Flows(ctx);
  co_await ctx.events.wait_single_event("done");
}

// The row's own lesson gives way to the test's before it can start.
template <int Row>
class at_row : public with_lessons<device_test> {
 protected:
  at_row() : with_lessons({.farm = "new", .prepare = new_farm_at_row(Row).prepare}) {}

  // Both lessons are in place before the intro flag is cleared and the game takes a step. As the
  // next row waits for ever, a test can play to Row + 1 and look at what the flow left,
  // undisturbed by another lesson.
  void teach(lesson_body body) {
    set_lesson(Row, std::move(body));
    set_lesson(Row + 1, wait_for_ever);
    game.get<standin::engine_dialogs>().intro_movie_playing = false;
    game.step();
  }
};

using factory_flow = at_row<12>;
ON_BOTH_DEVICES(factory_flow);

TEST_P(factory_flow, the_player_buys_places_speeds_up_and_completes) {
  teach(build_factory);
  player.play_until([&] { return game.shown("ui_shop"); }, "the shop");
  EXPECT_TRUE(runner().need_hold());
  game.run_for(1.9s);
  game.picture("tutorial_shop_flow");

  // Read with the shop open and nothing bought yet, so that what is spent from here on shows as a
  // drop.
  const int gold = game.count("gold");
  player.play_to_row(13, 40s);
  EXPECT_EQ(ctx().first_object("milk_factory")->position, (cell_position{6, 19}));
  EXPECT_LT(game.count("gold"), gold);
  EXPECT_FALSE(runner().need_hold() || game.shown("tutorial_arrow") || game.shown("ui_tutorial_npc_bubble"));
}

// The button that the lesson asks for keeps its face as bright as ever, and a light round it comes and goes.
TEST_P(factory_flow, the_shop_button_glows_while_it_is_asked_for_and_never_dims) {
  teach(build_factory);
  player.play_until([&] { return game.shown("ui_tutorial_npc_bubble"); }, "the first bubble");
  widget& button = game.at("ui_main/button_shop");
  // The face is known among the drawings by its fill. Drawings come in painting order, so one that
  // stands before the face lies behind it on the screen.
  const auto face_fill = game.get<standin::screen>().data().find_look("button_round")->fill;
  const auto face_of = [&](const std::vector<recording_canvas::drawing>& drawings) {
    return std::ranges::find(drawings, face_fill, &recording_canvas::drawing::fill);
  };
  double faintest = 1;
  // The two start at the wrong ends, so the first frame sets both. A light that swings between 0.2
  // and 0.9 gives 0.7 and passes, while a steady one gives 0 and fails.
  double brightest = 0;
  for (int frame = 0; frame < 50; ++frame, game.step()) {
    const auto drawings = painting_of(button);
    const auto face = face_of(drawings);
    ASSERT_NE(face, drawings.end());
    EXPECT_EQ(face->alpha, 1);
    EXPECT_FALSE(face->gray);
    ASSERT_NE(face, drawings.begin()) << "no light behind the face";
    // Stepping back is valid because the face was just found not to be the first drawing.
    const auto& glow = *std::prev(face);
    EXPECT_GT(glow.area.w, face->area.w);
    faintest = std::min(faintest, glow.fill->alpha);
    brightest = std::max(brightest, glow.fill->alpha);
  }
  EXPECT_GT(brightest - faintest, 0.5);
  game.picture("tutorial_shop_button_asked_for");

  player.play_until([&] { return game.shown("ui_shop"); }, "the shop");
  game.run_for(0.2s);
  const auto drawings = painting_of(button);
  EXPECT_EQ(face_of(drawings), drawings.begin()) << "a light once the shop is open";
}

// Each bubble and permission lasts as long as its step; the build site's tag and the craft menu stay to the
// next lesson.
TEST_P(factory_flow, each_step_has_its_bubble_and_its_permissions_end_with_it) {
  using enum qvn_action;
  teach(flows_then_stay<buy_and_build_factory>);
  const auto bubble_text = [&] { return game.caption("ui_tutorial_npc_bubble/description_text_label"); };
  const auto shop_button_blinks = [&] { return standin::node_of(game.at("ui_main/button_shop")).blinks; };
  player.play_until([&] { return game.shown("ui_tutorial_npc_bubble"); }, "the first bubble");
  EXPECT_EQ(bubble_text(), "Open the shop");
  EXPECT_TRUE(shop_button_blinks());
  player.play_until([&] { return game.shown("ui_shop"); }, "the shop");
  game.run_for(0.2s);
  EXPECT_FALSE(shop_button_blinks());
  player.play_until([&] { return !runner().get_enabled_cells().empty(); }, "the place for the factory");
  EXPECT_EQ(runner().get_enabled_cells()[0], factory_cells);
  player.play_until([&] { return ctx().first_object("milk_factory_buildsite").has_value(); },
                    "the build site");
  // A copy, because the permissions are asked about again further down, when the site itself has
  // given way to the factory.
  const field_object site = *ctx().first_object("milk_factory_buildsite");
  EXPECT_TRUE(runner().get_enabled_cells().empty()) << "once the factory is placed";
  EXPECT_FALSE(runner().is_action_allowed(&site, action_complete_building));
  // The shop must be closed as well: the buying step has a bubble of its own, which would satisfy
  // the first half too early.
  player.play_until([&] { return game.shown("ui_tutorial_npc_bubble") && !game.shown("ui_shop"); },
                    "the bubble over the construction");
  EXPECT_EQ(bubble_text(), "Wait");
  player.play_until(
      [&] {
        return ctx()
            .first_object("milk_factory_buildsite", qvn_object_state::state_wait_for_complete_build)
            .has_value();
      },
      "the completion tap");
  // The two waits bracket the one second: at 0.9 s the bubble must still be away, and at 1.1 s it
  // must be there along with the permission to complete.
  game.run_for(0.9s);
  EXPECT_FALSE(game.shown("ui_tutorial_npc_bubble")) << "the construction's end is looked at for a second";
  game.run_for(0.2s);
  EXPECT_TRUE(runner().is_action_allowed(&site, action_complete_building));
  EXPECT_EQ(bubble_text(), "Tap");

  player.play_until([&] { return running_tasks().back().ends_with("done"); }, "the flows' end");
  EXPECT_FALSE(runner().is_action_allowed(&site, action_complete_building));
  EXPECT_TRUE(runner().is_action_allowed(&site, action_show_craft_menu));
  EXPECT_FALSE(runner().need_hold());
}

// Only an item kept for 0.7 s moves the hole from the shop to the field.
TEST_P(factory_flow, the_hole_moves_to_the_field_once_the_item_has_been_held_a_while) {
  teach(build_factory);
  player.play_until([&] { return game.shown("shop_item_milk_factory"); }, "the item");
  game.run_for(0.3s);
  const auto& fader = dynamic_cast<standin::fader_node&>(game.at("tutorial_fader"));
  // Taken before the press, so the hole is compared with the item at its place in the shop.
  const rectangle item = game.at("shop_item_milk_factory").screen_rect();
  EXPECT_EQ(fader.hole(), item);
  game.press(game.reach("shop_item_milk_factory"));
  // 0.65 s is just short of the 0.7 s hold, and the next 0.1 s brings it to 0.75 s, just past it.
  // The hole then spans the whole desktop.
  game.run_for(0.65s);
  EXPECT_EQ(fader.hole(), item);
  game.run_for(0.1s);
  EXPECT_EQ(fader.hole(), game.engine().windows().top_desktop().rect());
  game.release(game.reach("shop_item_milk_factory"));
}

TEST_P(factory_flow, a_player_who_strays_is_led_back) {
  teach(build_factory);
  // Waits for the item anew at each use, so it also proves that the lesson has led the player back
  // to the shop after the stray before.
  const auto reach_item = [&] {
    player.play_until([&] { return game.shown("shop_item_milk_factory"); }, "the item");
    game.run_for(0.3s);
    return game.reach("shop_item_milk_factory");
  };
  reach_item();
  game.tap("shop_close");
  game.tap_at(reach_item());
  // Row 30 lies outside the allowed rows 19 to 22, so the drop must not leave a build site.
  game.drag(reach_item(), game.engine().scene_view().field_to_screen({8, 30}));
  game.settle();
  EXPECT_FALSE(ctx().first_object("milk_factory_buildsite"));
  player.play_to_row(13);
}

// The shop may be open on another shelf when the flow begins; the hand then shows the lesson's tab.
TEST_P(factory_flow, a_shop_open_on_another_category_is_turned_to_the_lessons_one) {
  game.tap("ui_main/button_shop");
  game.tap("shop_tab_farm");
  lesson_trace trace(game, {}, {});
  // Set before teach(), which steps the game itself, so that the first step is traced too. The
  // hook refers to the local trace and is taken off again once the stroke has been seen.
  game.after_step = [&] { trace.look(); };
  teach(build_factory);
  const auto strokes = [&] {
    std::vector<std::string> found;
    std::ranges::copy_if(trace.lines, std::back_inserter(found),
                         [](const std::string& line) { return kind_of(line) == kind::stroke; });
    return found;
  };
  game.run_until([&] { return !strokes().empty(); }, "a stroke");
  game.after_step = nullptr;
  // The whole list is compared: the first stroke must be on the lesson's tab, with none before it
  // on the shop button or on the shelf that was open.
  EXPECT_EQ(strokes(), std::vector<std::string>{"tap shop_tab_productions from top right"});
  game.tap("shop_tab_productions");
  player.play_to_row(13, 40s);
}

// A box of the engine's own comes up over the HUD while the hand shows the way into the shop.
TEST_P(factory_flow, the_hand_waits_while_a_window_covers_the_shop_button) {
  constexpr auto shop_button = "ui_main/button_shop";
  teach(build_factory);
  player.play_until([&] { return game.shown("ui_tutorial_npc_bubble"); }, "the bubble");
  EXPECT_TRUE(touches(shop_button));
  game.engine().dialogs().show_message_box(
      {.dlg_title = "News", .dlg_text = "A letter", .button_text = "OK"});
  // Nothing restarts the flow in between: the same hand has to give way to the box and come back
  // once the box is closed.
  expect_hand_out_of_sight();
  game.tap("ok_button");
  EXPECT_TRUE(touches(shop_button));
}

TEST_P(factory_flow, a_reset_in_the_shop_frees_it_and_a_standing_building_ends_the_flow_at_once) {
  teach(build_factory);
  player.play_until([&] { return game.shown("ui_shop"); }, "the shop");
  game.run_for(0.3s);
  game.press(game.reach("shop_item_milk_factory"));
  runner().reset();
  // Checked without a step in between, so the reset itself must close the shop and end the hold.
  EXPECT_FALSE(game.shown("ui_shop") || runner().need_hold());
  // The finger is still down from the press before the reset; it has to be lifted before the
  // player can go on.
  game.release({0, 0});

  player.play_until([&] { return ctx().first_object("milk_factory").has_value(); }, "the factory");
  // The factory already stands, so the lesson that starts over has nothing left to buy or build
  // and must reach row 13 within half a second.
  runner().reset();
  game.run_for(0.5s);
  EXPECT_EQ(current_row(game), 13);
}

// NOLINTBEGIN(*-capturing-lambda-coroutines): the lesson and the wait keep their closures while they run.
TEST_P(factory_flow, a_pass_with_nothing_to_wait_for_still_yields) {
  int passes = 0;
  teach([&](tutorial& ctx) -> task<> {
    // No object is needed, yet the flow is told a thousand times that it is not complete. Were a
    // pass not to yield, they would all run in one step and passes would come out at 1000; with a
    // yield the player's check stops it soon after the third.
    co_await do_buy_objects(ctx, {.npc = co_await open_at(ctx, {7, 20}),
                                  .need_objects_count = 0,
                                  .object_type = "farm_plot",
                                  .is_not_complete_func = [&] { return ++passes < 1000; }});
  });
  player.play_until([&] { return passes > 2; }, "the passes");
  EXPECT_LT(passes, 10);
}

task<> restore_house(tutorial& ctx) {
  co_await do_restore_building(ctx, {.npc_config = standing_sheriff(),
                                     .buildsite = "big_family_house_buildsite",
                                     .object_type = "big_family_house",
                                     .text_first = "Repair it"});
}

using restore_flow = at_row<2>;
ON_BOTH_DEVICES(restore_flow);

TEST_P(restore_flow, the_put_is_allowed_until_the_house_stands) {
  teach(flows_then_stay<restore_house>);
  player.play_until([&] { return game.shown("ui_tutorial_npc_bubble"); }, "the bubble");
  // Copied while the site exists, so the same question can be put again once the house has
  // replaced it.
  const field_object site = *ctx().first_object("big_family_house_buildsite");
  EXPECT_TRUE(runner().is_action_allowed(&site, qvn_action::action_put));
  player.play_until([&] { return running_tasks().back().ends_with("done"); }, "the flow's end");
  EXPECT_TRUE(ctx().first_object("big_family_house"));
  EXPECT_FALSE(runner().is_action_allowed(&site, qvn_action::action_put));
  EXPECT_FALSE(game.shown("ui_tutorial_npc_bubble"));
}

using tool_wait = at_row<5>;
ON_BOTH_DEVICES(tool_wait);

TEST_P(tool_wait, the_demonstrations_follow_the_bubble_until_the_quest_is_done) {
  std::string shown;
  teach([&](tutorial& ctx) -> task<> {
    co_await open_at(ctx, {24, 16});
    // These are named locals because what they grant lasts as long as they do: they live in the
    // lesson's frame until the quest wait returns.
    const auto allowed = allow(ctx, "energy_farm_plot_base", qvn_action::action_pick);
    const auto sickle = allow(ctx, "multi_button#sickle");
    const auto tool = give_cursor_tool(ctx, "tutorial_arrow", {"ui_harvesting_bubble"});
    const auto path =
        calculate_plots_path(ctx.engine, sort_farm_plots(ctx.engine, ctx.get_objects("farm_plot")));
    // The first demonstration is for when the bubble is up and the second for when it is not. With
    // no bubble at the start the second runs first, which is why the record begins with "tap" and
    // then "sweep".
    co_await wait_quests_progress(ctx, 6,
                                  {[&]() -> task<> {
                                     shown += "sweep ";
                                     co_return show_sweep(ctx, tool, path);
                                   },
                                   [&]() -> task<> {
                                     shown += "tap ";
                                     co_return point_at(ctx, path.front());
                                   }});
  });
  player.play_until([&] { return shown == "tap sweep "; }, "the bubble");
  // Noted while the sickle is in the bubble, since the sweep takes it out of there; the press
  // further down uses this point.
  const screen_point sickle = game.reach("ui_fan_item_0");
  player.watch_until_cursor_touches();
  EXPECT_FALSE(game.shown("ui_fan_item_0"));
  game.run_until([&] { return game.shown("ui_fan_item_0"); }, "the sickle to come back");

  // The engine's news that the player drags the tool gives the bubble its tool back at once.
  player.watch_until_cursor_touches();
  EXPECT_FALSE(game.shown("ui_fan_item_0"));
  game.engine().quests_processor().fire_quest_event("bubble:move_tool", 1);
  EXPECT_TRUE(game.shown("ui_fan_item_0"));
  EXPECT_FALSE(game.shown("tutorial_cursor"));
  game.engine().quests_processor().fire_quest_event("bubble:move_tool_end", 1);
  game.run_until([&] { return game.shown("tutorial_cursor"); }, "the sweep again");
  game.run_until([&] { return game.shown("ui_fan_item_0"); }, "the sickle to come back");

  // Taking the tool ends the demonstration, and putting it back unused starts it again.
  game.press(sickle);
  game.move(sickle + screen_point{0, 30});
  EXPECT_FALSE(game.shown("tutorial_cursor"));
  game.release(sickle);
  // The first sweep came with the bubble, the second after the news that the drag had ended, and
  // the third after the sickle was put back. Holding the tool adds none.
  EXPECT_EQ(shown, "tap sweep sweep sweep ");
  player.play_to_row(6, 20s);
}
// A hand that points at a widget of the bubble leaves it to the player who takes the tool, however the
// bubble moves beneath the drag.
TEST_P(tool_wait, a_hand_on_the_bubble_goes_when_the_player_takes_the_tool) {
  teach([&](tutorial& ctx) -> task<> {
    co_await open_at(ctx, {24, 16});
    const auto allowed = allow(ctx, "energy_farm_plot_base", qvn_action::action_pick);
    const auto sickle = allow(ctx, "multi_button#sickle");
    const auto plot = *ctx.first_object("farm_plot", qvn_object_state::plot_state_ripe);
    co_await wait_quests_progress(
        ctx, 6,
        {[&ctx]() -> task<> { co_return point_at(ctx, bubble_item{"ui_harvesting_bubble"}); },
         [&ctx, plot]() -> task<> { co_return point_at(ctx, screen_center(ctx, plot)); }});
  });
  player.play_until([&] { return game.shown("ui_harvesting_bubble"); }, "the bubble");
  const screen_point sickle = game.reach("ui_fan_item_0");
  EXPECT_TRUE(touches("ui_fan_item_0"));
  game.press(sickle);
  game.move(sickle + screen_point{0, 30});
  // Moves the bubble with the finger still down. A hand that followed its widget would show up
  // again here.
  game.at("ui_harvesting_bubble").move_by({0, 6});
  expect_hand_out_of_sight();
  game.release(sickle + screen_point{0, 30});
}
// NOLINTEND(*-capturing-lambda-coroutines)

TEST(tutorial_quests, a_new_farm_can_start_at_every_row_and_reaches_level_3_by_the_newspaper) {
  for (int row = 1; row <= stage_count; ++row) {
    const auto& data = bundle_content();
    // A fresh server for each row, so that no row leans on the progress prepared for the one
    // before.
    standin::server host(data, data.bundle().read_json("farms/new.json"), 1);
    new_farm_at_row(row).prepare(host);
    const auto& book = host.get<standin::quest_book>();
    // A row without a quest of its own is checked against quest 10002.
    const int quest = stage_at(row).quest_id.value_or(10002);
    EXPECT_TRUE(book.find(quest)->active && book.meets_requirements(quest)) << row;
    if (row <= 5) EXPECT_EQ(host.home().level, 1);
  }
}

using later_quests = at_row<23>;
ON_BOTH_DEVICES(later_quests);

TEST_P(later_quests, wait_for_a_breather_and_are_passed_over_when_the_level_is_too_low) {
  // The event ends the lesson while the coin dialog is still open, which leaves the game without a
  // quiet moment for the next quest.
  teach([](tutorial& ctx) -> task<> {
    ctx.engine.dialogs().show_add_coins_dialog();
    co_return ctx.fire("tutorial:end_market_tutor");
  });
  // teach() has parked row 24 on an endless lesson as well, so ending at row 25 means that row 24
  // was truly passed over.
  set_lesson(25, wait_for_ever);
  game.server().home().level = 2;
  game.server().home().stock["exp"] = 0;
  // Ten seconds under the open dialog must not start a quest. After it closes, 10067 is marked
  // completed although the player has done nothing for it.
  game.run_for(10s);
  EXPECT_FALSE(quests().any_active());

  game.engine().windows().close_all_modals();
  game.run_for(5s);
  EXPECT_TRUE(quests().find(10067)->completed);
  EXPECT_EQ(current_row(game), 25);
}

}  // namespace
}  // namespace brek::test
