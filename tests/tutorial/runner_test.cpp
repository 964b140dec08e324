/*
 * Checks how the runner finds the current row, starts its lesson, limits what the player may do
 * meanwhile, and clears up afterwards. Most tests give a row a small coroutine that suspends until
 * the event "done", then fire the event, complete a quest or reset the runner, and step the game
 * to see the effect. The effect is read from the current row, the running tasks, the quests and
 * the tutorial context. The table tests register lessons by module name instead and go through the
 * rows in order.
 */
#include "core/generic_animators.h"
#include "engine/game_state.h"
#include "field/boatman/npc_fisher.h"
#include "standin/windows/engine_dialogs.h"
#include "trade/orders/wagon_logic.h"
#include "tutorial/lesson_test.h"

namespace brek::test {
namespace {

class runner_test : public with_lessons<game_test> {
 protected:
  // The sheriff stands by until the event "done".
  static task<> short_lesson(tutorial& ctx) {
    take_screen(ctx);
    co_await ctx.show_npc(standing_sheriff(), {.nofocus = true, .background_mode = true});
    // The local keeps this permission's handle in the coroutine's frame for as long as the wait
    // lasts.
    const auto allowed = allow(ctx, "market");
    // Put straight into the gating, without a handle, so nothing in this coroutine takes it back.
    // The test of two lessons in a row relies on that when it expects the second one to find the
    // set empty.
    ctx.gating.allowed_actions.insert(qvn_action::action_put);
    co_await ctx.events.wait_single_event("done");
  }

  // Completes its quest once the widgets have stopped moving.
  static task<> patient_lesson(tutorial& ctx) {
    co_await ctx.wait_server_animation();
    ctx.force_complete_quest();
  }

  // Counts its starts, and is the short lesson otherwise.
  lesson_body counted_lesson() {
    // The lambda is no coroutine: it counts when the runner calls it and hands back the task of
    // the short lesson. That task uses only the context, so it does not depend on the lambda's
    // capture.
    return [this](tutorial& ctx) {
      ++starts;
      return short_lesson(ctx);
    };
  }

  // One frame is enough for the lesson to resume and end and for the runner to become inactive,
  // which the first test checks directly after this call.
  void finish_lesson() {
    ctx().fire("done");
    game.step();
  }

  // Also the way home, when given the player's own id.
  void visit(std::string_view user_id) {
    game.engine().native().visit_friend(user_id);
    game.settle();
  }

  // Notes each event that it waits for, one after the other.
  task<> note_each(std::string name) {
    // A wait is over after one event, so each turn registers a new one. The loop has no exit of
    // its own. The name is taken by value because the coroutine's frame must own it across the
    // suspensions.
    while (true) {
      co_await ctx().events.wait_single_event(name);
      ++heard;
    }
  }

  int starts = 0;
  int heard = 0;
};

TEST_F(runner_test, the_first_scan_passes_all_finished_rows_and_later_ones_go_one_a_frame) {
  // All lessons of this farm are finished, so the scan ends one past the last row, which is 29 for
  // 28 rows.
  EXPECT_EQ(current_row(game), stage_count + 1);
  start_lesson(short_lesson, 18);
  EXPECT_EQ(current_row(game), 18);
  EXPECT_TRUE(runner().is_active());

  finish_lesson();
  EXPECT_FALSE(runner().is_active());
  // The step inside finish_lesson() has already led to row 19. The loop checks before it steps, so
  // it sees 19, 20, 21 and 22, one in each frame.
  for (int row = 19; row < 23; ++row, game.step()) EXPECT_EQ(current_row(game), row);
}

// A quest carries its lesson's number: quest 10000 + n starts lesson n. Three rows break that rule: the
// lesson of jill's market, and the boatman's two later lessons, which share and follow quests.
constexpr std::pair<int, std::string_view> lessons_of_other_numbers[] = {
    {21, "brek_tutorial_stage_56"}, {27, "brek_tutorial_stage_101"}, {28, "brek_tutorial_stage_102"}};

// The row must have a quest, which the three rows of the ruins do not. Row 26 with quest 10100
// gives brek_tutorial_stage_100; row 27 has the same quest, and only the table above gives it 101.
std::string lesson_of_row(int row) {
  for (const auto& [other, module] : lessons_of_other_numbers) {
    if (other == row) return std::string(module);
  }
  return concat("brek_tutorial_stage_", *stage_at(row).quest_id - 10000);
}

// The rows that a ruined building of a new farm starts at level 1.
struct restore_row {
  int row;
  std::string_view module;
  // The finished building's type; with _buildsite added it is the type of the ruin that rebuild()
  // looks for.
  std::string_view house;
};
constexpr restore_row restore_rows[] = {
    {2, "brek_tutorial_stage_restore_bcd", "big_family_house"},
    {3, "brek_tutorial_stage_restore_barn", "barn"},
    {4, "brek_tutorial_stage_restore_silo", "silo"},
};

// Each lesson notes its name and its start, and stands by until the event "done".
template <class Base>
class named_lessons : public with_lessons<Base> {
 protected:
  using with_lessons<Base>::with_lessons;
  using with_lessons<Base>::runner;

  // The lambdas keep the view, not a copy of the text, so the names must outlive the registered
  // lessons. Callers pass literals, entries of constant tables or the stage table's own script
  // names.
  void name_lessons(std::initializer_list<std::string_view> modules) {
    for (const std::string_view module : modules) {
      runner().lessons.add(module, [this, module] {
        // The outer lambda only makes the lesson; the name and the count change when the process
        // is called, that is, when the lesson really starts.
        return lesson{.process = [this, module](tutorial& ctx, const lesson_texts&) {
          running = module;
          ++starts;
          return ctx.events.wait_single_event("done");
        }};
      });
    }
  }

  // The lesson started last. It is not cleared when that lesson ends, so waiting for a name shows
  // a start only if another name stood here before.
  std::string_view running;
  int starts = 0;
};

using stage_table = named_lessons<game_test>;

// Each quest row as the player meets it: the lesson that its quest starts, also away from home but for the
// newspaper's, and whether a field reset starts it afresh, which it does but for the three lessons from jill
// to the moved building.
TEST_F(stage_table, each_quest_starts_the_lesson_of_its_row) {
  ASSERT_EQ(stage_count, 28);
  std::vector<int> quest_rows;
  for (int row = 1; row <= stage_count; ++row) {
    if (stage_at(row).quest_id) quest_rows.push_back(row);
  }
  EXPECT_EQ(quest_rows.size(), 25U) << "the three rows of the ruins have no quest";
  // The lessons are registered under the table's script names, while the loop waits for the names
  // that lesson_of_row() derives from the quest numbers. A row whose script breaks the rule
  // therefore never sets the expected name, and the wait for it runs out.
  for (const int row : quest_rows) name_lessons({stage_at(row).script});
  const auto visit = [&](std::string_view user_id) {
    game.engine().native().visit_friend(user_id);
    game.settle();
  };
  for (const int row : quest_rows) {
    const std::string module = lesson_of_row(row);
    const int quest = *stage_at(row).quest_id;
    SCOPED_TRACE(module);
    // Each pass begins on the friend's farm, also the one after row 24, which ends at home.
    visit("-42");
    quests().activate(quest);
    runner().reset();
    game.step();
    if (row == 24) {
      // A whole second passes, so that a lesson that starts merely late would be noticed too.
      game.run_for(1s);
      EXPECT_FALSE(runner().is_active()) << "away from home";
      visit(standin::server::player_id);
    }
    // Row 27 shares its quest with row 26, and follows it.
    if (row == 27) game.run_until([&] { return running == "brek_tutorial_stage_100"; }, "row 26");
    // The pass for row 26 completed the shared quest and this pass activated it again, so row 26's
    // lesson comes first. Ending it while the quest is still open leads on to row 27.
    if (row == 27) ctx().fire("done");
    game.run_until([&] { return running == module; }, module, 5s);
    EXPECT_EQ(current_row(game), row);

    const int started = starts;
    runner().reset();
    game.step();
    EXPECT_EQ(starts - started, row >= 20 && row <= 22 ? 0 : 1) << "after a field reset";
    // No new start could also mean that the reset cancelled the lesson for good. The wait for
    // "done" shows that rows 20 to 22 kept theirs running.
    EXPECT_THAT(running_tasks(), ::testing::Contains(::testing::EndsWith("done")));

    // Both are needed to leave the row: the quest marks it as done, and the event ends the lesson
    // that is still waiting.
    quests().complete(quest);
    ctx().fire("done");
    game.run_for(0.1s);
  }
}

class restore_table : public named_lessons<game_test> {
 protected:
  // The new farm is needed because its ruins still stand, and rebuild() requires them.
  restore_table() : named_lessons({.farm = "new", .lessons = true}) {}

  // Changes the type of the server's object in place, for example from barn_buildsite to barn, and
  // then announces the change.
  void rebuild(std::string_view house) {
    standin::farm_object* site = game.server().home().first_of_type(concat(house, "_buildsite"));
    ASSERT_TRUE(site);
    site->type = game.server().data().find_type(house);
    game.server().changed();
  }
};

TEST_F(restore_table, at_level_1_each_ruin_starts_the_lesson_of_its_house_and_a_later_level_passes_them) {
  for (const restore_row& each : restore_rows) name_lessons({each.module});
  // This is the lesson of row 5, the first after the ruins; its start shows that the scan has
  // passed all three.
  name_lessons({"brek_tutorial_stage_2"});
  // Row 1 has to be done before the scan can reach the ruins.
  quests().complete(10001);
  for (const auto& [row, module, house] : restore_rows) {
    SCOPED_TRACE(module);
    runner().reset();
    game.step();
    EXPECT_EQ(current_row(game), row);
    EXPECT_EQ(running, module);
    // The rows after it wait for their ruins as long as it stands.
    if (row == 3) {
      // At this point the house is rebuilt, but the barn and the silo are still ruins. At level 2
      // the scan must pass rows 3 and 4 all the same. The level goes back to 1 afterwards, or row
      // 4 would not start in the next pass.
      game.server().home().level = 2;
      runner().reset();
      game.run_until([&] { return running == "brek_tutorial_stage_2"; }, "row 5", 1s);
      EXPECT_EQ(current_row(game), 5);
      game.server().home().level = 1;
    }
    rebuild(house);
  }
  // The same row 5 is reached here at level 1, this time because no ruin is left.
  runner().reset();
  game.run_until([&] { return running == "brek_tutorial_stage_2"; }, "row 5", 1s);
  EXPECT_EQ(current_row(game), 5);
}

TEST_F(runner_test, a_cancelled_wait_leaves_its_event_to_the_quests) {
  start_lesson(short_lesson, 18);
  const auto waiting = ctx().threads.start_thread(ctx().events.wait_single_event("wagon:clicked"));
  game.step();
  waiting->cancel();
  // The answer is true when a lesson has taken the event. It can be false here only if the
  // cancelled wait has removed its registration.
  EXPECT_FALSE(ctx().events.on_quest_event("wagon:clicked", 1));
}

// A name holds one wait, the latest; the one that it replaced may give up without taking it away.
TEST_F(runner_test, a_wait_that_gives_up_leaves_the_next_wait_on_its_event) {
  start_lesson(short_lesson, 18);
  bool given_up = false;
  ctx().threads.start_thread(ctx().events.wait_single_event("wagon:clicked", [&] { return given_up; }));
  game.step();
  ctx().threads.start_thread(note_each("wagon:clicked"));
  game.step();
  // The first wait gives up only after the second has replaced it under the same name. If it
  // cleared the name on its way out, heard would stay 0.
  given_up = true;
  game.step();

  // Two events, because note_each() must register again after the first. The step between them
  // gives it the frame to do so.
  for (int event = 1; event <= 2; ++event) {
    ctx().fire("wagon:clicked");
    game.step();
    EXPECT_EQ(heard, event);
  }
}

TEST_F(runner_test, nothing_starts_during_the_intro_movie) {
  game.get<standin::engine_dialogs>().intro_movie_playing = true;
  start_lesson();
  EXPECT_FALSE(runner().is_active());
  game.get<standin::engine_dialogs>().intro_movie_playing = false;
  // The lesson was refused, not dropped: one frame after the movie it starts without being asked
  // for again.
  game.step();
  EXPECT_TRUE(runner().is_active());
}

TEST_F(runner_test,
       only_the_first_of_two_lessons_in_a_row_closes_dialogs_and_the_second_inherits_no_permission) {
  // Set before row 26 starts, so that a lesson is ready when the runner moves on.
  set_lesson(27, wait_for_ever);
  game.engine().dialogs().show_add_coins_dialog();
  start_lesson(short_lesson, 26);
  EXPECT_EQ(game.open_dialog_count(), 0);

  const auto fader = game.find("tutorial_fader");
  // This dialog opens while the first lesson is running. It must still be there once row 27 has
  // started, whereas the one opened before row 26 is closed by that lesson's start.
  game.engine().dialogs().show_add_coins_dialog();
  finish_lesson();
  game.step();
  EXPECT_EQ(current_row(game), 27);
  EXPECT_TRUE(fader);
  EXPECT_EQ(game.open_dialog_count(), 1);
  EXPECT_TRUE(ctx().gating.allowed_actions.empty());
}

TEST_F(runner_test, the_guidance_closes_when_the_next_row_turns_out_to_be_done) {
  start_lesson(short_lesson, 26);
  // The hold and the callback are left over on purpose of the checks below: the lesson itself
  // would remove neither, so closing the guidance has to.
  ctx().gating.set_hold_widget(true);
  ctx().events.set_event_callback("late", [] {});
  finish_lesson();
  // Row 27 shares this quest. Row 26 has ended with the quest still open, so the runner expects
  // another lesson, and only now does that row turn out to be done.
  quests().complete(10100);
  game.run_for(0.1s);
  EXPECT_FALSE(runner().is_active());
  EXPECT_FALSE(game.find("tutorial_fader"));
  // A closed tutorial holds nothing and hears no event.
  EXPECT_FALSE(runner().need_hold());
  EXPECT_FALSE(runner().on_quest_event("late", 1));
}

TEST_F(runner_test, npcs_wait_for_the_next_lesson_only_up_to_row_20) {
  // Row 28 is the last, with no lesson after it, and the sheriff is still found there one frame
  // after the end.
  for (const auto& [row, stays] : {std::pair{19, true}, {20, false}, {28, true}}) {
    start_lesson(short_lesson, row);
    quests().complete(*stage_at(row).quest_id);
    finish_lesson();
    EXPECT_EQ(static_cast<bool>(ctx().npcs.find_speaker("sheriff")), stays) << row;
  }
}

TEST_F(runner_test, the_newspaper_waits_for_the_own_farm_and_a_travelling_lesson_outlasts_a_reset) {
  visit("-42");
  start_lesson(wait_for_ever, 24);
  EXPECT_FALSE(runner().is_active());

  start_lesson(counted_lesson(), 21);
  // Going home reloads the field under the running lesson. Exactly one waiting task and a count of
  // 1 mean that it was neither cancelled nor started a second time.
  visit(standin::server::player_id);
  EXPECT_THAT(running_tasks(), ::testing::ElementsAre(::testing::EndsWith("done")));
  EXPECT_EQ(starts, 1);
  quests().complete(10054);
  finish_lesson();
  game.run_for(0.2s);
  // The newspaper's lesson, refused at the friend's farm above, can start now that the player is
  // at home.
  EXPECT_EQ(current_row(game), 24);
  EXPECT_TRUE(runner().is_active());
}

TEST_F(runner_test, a_reset_cancels_the_lesson_and_takes_its_guidance_down) {
  // Puts up one of each kind of guidance and then suspends in the speech, so the reset meets all
  // of it on screen. Nothing here is taken down by the lesson's own code.
  start_lesson([](tutorial& ctx) -> task<> {
    ctx.lock_ui_main_out(true);
    const auto jill = ctx.npcs.create_npc({"jill"});
    const auto sheriff = co_await ctx.show_npc({"sheriff", {walk_along("tutorial_npc_track_stage_1.xml")}},
                                               {.background_mode = true});
    const auto bubble = ctx.show_npc_bubble(sheriff, {"Look"});
    point_at(ctx, {100, 100});
    ctx.arrow.point_to({100, 100});
    co_await say(ctx, {"sheriff", "Hello"});
  });
  // Makes the empty list after the reset mean something: tasks were running and have been
  // cancelled.
  ASSERT_EQ(running_tasks().size(), 2);

  runner().reset();
  EXPECT_THAT(running_tasks(), ::testing::IsEmpty());
  EXPECT_THAT(standin::node_of(game.engine().windows().top_desktop()).children(), ::testing::IsEmpty());
  EXPECT_FALSE(find_actor(game, "jill") || find_actor(game, "sheriff"));
  // The movie keeps the runner from starting the lesson again, so the button is reached with no
  // lesson active, although the lesson had locked the HUD.
  game.get<standin::engine_dialogs>().intro_movie_playing = true;
  game.run_for(1s);
  EXPECT_NO_THROW(game.reach("button_friends"));
}

TEST_F(runner_test, a_lesson_that_fails_gives_the_farm_back_and_is_tried_again_after_a_reset) {
  // With no lessons registered, opening the script of row 1 fails before any lesson code runs.
  runner().lessons = {};
  quests().activate(10001);
  runner().reset();
  game.run_for(1s);
  EXPECT_TRUE(game.take_error("failed opening script brek_tutorial_stage_1.mod"));
  EXPECT_FALSE(runner().is_active());

  // This failure comes from inside a lesson that has started, so its fader must be taken down as
  // well. That it starts at all shows that the failure before did not stop the runner for good.
  start_lesson([](tutorial& ctx) { return fly(ctx, "no_such_flight"); });
  EXPECT_TRUE(game.take_error("no_such_flight.json: not in the bundle"));
  EXPECT_FALSE(game.find("tutorial_fader"));
}

TEST_F(runner_test, events_are_counted_only_while_a_lesson_listens) {
  EXPECT_FALSE(runner().on_quest_event("done", 1));
  start_lesson(short_lesson);
  EXPECT_FALSE(runner().on_quest_event("other", 1));

  // What a one-shot callback registers under its own name goes with it.
  int calls = 0;
  ctx().events.set_event_callback("begin", [&] {
    ++calls;
    for (const auto* name : {"begin", "end"}) ctx().events.set_event_callback(name, [&] { calls += 10; });
  });
  for (const auto* name : {"begin", "begin", "end", "end"}) ctx().fire(name);
  // The first "begin" adds 1 and registers both names. Its new "begin" is dropped with the old
  // one, so the second "begin" adds nothing; the first "end" adds 10 and is used up. Had the new
  // "begin" survived, the sum would be 21.
  EXPECT_EQ(calls, 11);

  ctx().set_pause();
  // With a count of 0 the event is taken, but the wait is not met and row 1 stays. The later
  // report of 3 ends the wait, although the pause has not been lifted.
  EXPECT_TRUE(runner().on_quest_event("done", 0));
  game.step();
  EXPECT_EQ(current_row(game), 1);
  game.server().report("done", 3);
  game.step();
  EXPECT_EQ(current_row(game), 2);
}

TEST_F(runner_test, a_lesson_waits_for_the_widgets_animations_and_completes_its_own_quest) {
  // The animation lasts 1 s and begins before the lesson. At 0.8 s it still holds the lesson back;
  // at 1.2 s it is over and the quest is complete.
  animate_widget(game.engine(), game.at("button_friends"),
                 {{.tag = "button_friends", .opacity = {{0s, 1s, 1, 0.5}}}});
  start_lesson(patient_lesson);
  game.run_for(0.8s);
  EXPECT_FALSE(quests().find(10001)->completed);
  game.run_for(0.4s);
  EXPECT_TRUE(quests().find(10001)->completed);

  // A quest that the quest system does not know, and a row without one, complete nothing: the open quest
  // stays open, and the unknown one does not come into being.
  quests().activate(10002);
  for (const std::optional<int> quest : {std::optional(99999), std::optional<int>()}) {
    ctx().current_quest_id = quest;
    ctx().force_complete_quest();
    EXPECT_EQ(ctx().get_tutorial_quest_progress(), 0);
    EXPECT_FALSE(quests().find(99999));
    EXPECT_TRUE(quests().find(10002)->active);
    EXPECT_FALSE(quests().find(10002)->completed);
  }
  // A known quest is completed by the same call, so the loop above failed to complete anything
  // because of its ids alone.
  ctx().current_quest_id = 10002;
  ctx().force_complete_quest();
  EXPECT_TRUE(quests().find(10002)->completed);
}

TEST_F(runner_test, an_action_needs_the_tag_the_action_and_the_state) {
  using enum qvn_action;
  const field_object plot = ctx().get_objects("farm_plot").front();
  // Without a lesson nothing is restricted: the pick is allowed and cells count as enabled. Once a
  // lesson runs, both need a permission.
  EXPECT_TRUE(runner().is_action_allowed(&plot, action_pick) && runner().has_enabled_cells());

  start_lesson();
  auto allowed = allow(ctx(), "energy_farm_plot_base", action_pick);
  // The tag of a bubble's element is the bubble's name and the element's, joined by #.
  const auto sickle = allow(ctx(), "multi_button#sickle");
  ctx().set_pause();
  EXPECT_TRUE(runner().is_action_allowed(&plot, action_pick));
  // With no object there is no tag to compare, and the put passes. On the plot it is refused,
  // because the tag was allowed together with the pick only.
  EXPECT_TRUE(runner().is_action_allowed(nullptr, action_put));
  EXPECT_FALSE(runner().is_action_allowed(&plot, action_put));
  const field_object market = ctx().get_objects("market").front();
  EXPECT_FALSE(runner().is_action_allowed(&market, action_pick));
  EXPECT_TRUE(runner().is_bubble_element_allowed("multi_button", "sickle"));
  EXPECT_FALSE(runner().is_bubble_element_allowed("multi_button", "corn_seed"));
  EXPECT_FALSE(runner().has_enabled_cells());
  ctx().gating.add_enabled_cells({20, 10, 2, 2});
  EXPECT_TRUE(runner().has_enabled_cells());

  // A set state narrows the permission further: tag and action still match, but the plot's own
  // state must match too.
  ctx().gating.allowed_state = qvn_object_state{7};
  EXPECT_FALSE(runner().is_action_allowed(&plot, action_pick));
  ctx().gating.allowed_state = plot.state;
  EXPECT_TRUE(runner().is_action_allowed(&plot, action_pick));
  // Ending the handle withdraws the permission at once, even though the allowed state still equals
  // the plot's.
  allowed.end();
  EXPECT_FALSE(runner().is_action_allowed(&plot, action_pick));
}

// The actors of the grown farm at rest, while the lesson of the wagon lets the field take taps.
class actor_taps : public with_lessons<device_test> {
 protected:
  actor_taps() {
    start_lesson(wait_for_ever, 19);
    ctx().fader.grab_field();
    // Both must stand first, so that a tap without effect is due to the missing permission and not
    // to an actor still on its way.
    game.run_until(
        [&] { return ctx().actors.wagon.is_wagon_on_station() && ctx().actors.npc_fisher.is_stay(); },
        "the wagon and the boat to stand");
  }
};
ON_BOTH_DEVICES(actor_taps);

// The wagon is the orders board's cart, so the board's permission lets it open the board too.
TEST_P(actor_taps, only_an_actor_that_the_lesson_allows_takes_a_tap) {
  for (const auto* tag : {"wagon", "orders_board"}) {
    const auto allowed = allow(ctx(), tag);
    // The action is allowed in general, so only the missing tags can stop the train and the
    // boatman.
    const auto entering = allow(ctx(), qvn_action::action_enter_house);
    tap_actor(game, "train_1");
    tap_actor(game, "boatman");
    // Leaves time for a dialog to open, in case a tap was accepted after all.
    game.run_for(0.5s);
    EXPECT_EQ(game.open_dialog_count(), 0) << tag;
    tap_actor(game, "wagon_1");
    EXPECT_TRUE(game.shown("ui_orders")) << tag;
    // The next tag's pass counts open dialogs from zero again.
    game.engine().windows().close_all_modals();
    game.step();
  }
}

// Answers with the key that was asked for, and the default text.
struct key_echo : string_table {
  std::string load(std::string_view key, std::string_view fallback) override {
    return concat(key, "=", fallback);
  }
};

TEST(lesson_texts, are_looked_up_by_name_after_the_lessons_prefix) {
  const lesson_texts written{{"*girl_message", "Hi"}, {"plain", "Plain"}};
  key_echo strings;
  // localize() replaces the texts in place, so it works on a copy, and the written ones remain for
  // the second round.
  lesson_texts texts = written;
  texts.localize(strings, "tutorial_stage_talk_to_country_girl");
  // The prefix goes between the star and the name, joined by an underscore; the doubled girl is
  // the prefix's last word followed by the name's first. A name without a star gets the star but
  // no prefix.
  EXPECT_EQ(texts["*girl_message"], "*tutorial_stage_talk_to_country_girl_girl_message=Hi");
  EXPECT_EQ(texts["plain"], "*plain=Plain");
  EXPECT_THROW(texts["*missing"], std::logic_error);

  texts = written;
  texts.localize(strings, "");
  EXPECT_EQ(texts["*girl_message"], "Hi");
}

}  // namespace
}  // namespace brek::test
