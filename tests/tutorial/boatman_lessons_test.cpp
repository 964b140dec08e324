/*
 * Plays the boatman's lessons, which start at row 26: he greets the player, is sent searching,
 * comes back and offers goods to buy or refuse. While his boat is away the lesson is paused, and
 * it resumes during the approach. Locks on his dialogs keep the player from leaving a choice
 * unmade, and quest 10101 is completed at the end. Most tests stop the player at some window,
 * disturb the lesson there, and let finish() play on to show that it recovers.
 */
#include "engine/game_state.h"
#include "engine/guidance.h"
#include "engine/scene_view.h"
#include "field/boatman/npc_fisher.h"
#include "standin/client/server_link.h"
#include "standin/server/boathouse.h"
#include "support/new_farm.h"
#include "support/whole_tutorial.h"
#include "tutorial/lesson_test.h"

namespace brek::test {
namespace {

// The base decides how a test runs: device_test for those repeated on both devices, game_test for
// those run with TEST_F. Because the base is a template parameter, inherited members are reached
// through this-> or a using declaration.
template <class Base>
class at_the_berth : public with_lessons<Base> {
 protected:
  at_the_berth() : with_lessons<Base>(new_farm_at_row(26)) {}
  using Base::game;

  boatman_actor& fisher() { return this->ctx().actors.npc_fisher; }
  standin::boathouse& books() { return game.server().template get<standin::boathouse>(); }

  // The path serves twice, as the window to wait for and as the name of the wait.
  void play_until_shown(std::string_view path) {
    this->player.play_until([&] { return game.shown(path); }, path);
  }

  // Returns as soon as the search is pressed, without waiting for the server. A test that needs
  // the answer settles the game itself.
  void send_him_searching() {
    play_until_shown("cell_0/item_1");
    game.tap("cell_0/item_1");
    game.tap("search_btn");
  }

  // Stays on the friend's farm for thirty seconds; the way home is left to the caller.
  void visit_friend() {
    game.engine().native().visit_friend("-42");
    game.settle();
    game.run_for(30s);
  }

  // Can be called in the middle of a lesson, as the player carries on from there. Besides the
  // quest it checks that no lesson is running and that the boatman's dialogs are unlocked, which a
  // lesson cut short could have left behind.
  void finish() {
    play_whole_tutorial(game);
    EXPECT_TRUE(this->quests().find(10101)->completed);
    EXPECT_FALSE(this->runner().is_active());
    EXPECT_FALSE(this->fisher().dialog_locks().is_locked());
  }
};

using boatman_lessons = at_the_berth<device_test>;
ON_BOTH_DEVICES(boatman_lessons);

TEST_P(boatman_lessons, he_greets_the_player_searches_and_sells_what_he_has_found) {
  game.run_until([&] { return game.shown("tap_to_continue_caption"); }, "the greeting", 8s);
  EXPECT_TRUE(fisher().is_stay());
  game.picture("lesson_26_boatman");
  game.press_escape();
  EXPECT_TRUE(game.shown("tap_to_continue_caption")) << "a speech has no close button";

  play_until_shown("cell_0/item_1");
  game.tap("close_button");
  game.press_escape();
  EXPECT_TRUE(fisher().dialog_locks().is_locked()) << "locked against the ✕ and Escape alike";
  game.tap("cell_0/item_1");
  game.picture("lesson_27_search");
  game.tap("search_btn");
  game.run_for(10s);
  EXPECT_FALSE(runner().is_active()) << "paused while the boat is away";

  // The lesson takes the screen again while the boat is still on its way, not once it has moored.
  game.run_until([&] { return runner().is_active(); }, "the boat to come near");
  EXPECT_TRUE(fisher().is_moving_in());
  play_until_shown("box_1/big_btn");
  game.picture("lesson_28_goods");
  game.tap("box_1/big_btn");
  game.step();
  EXPECT_THAT(game.caption("content_area/text"), ::testing::StartsWith("Whatever you order"));
  finish();
  EXPECT_TRUE(books().bought);
}

// Taps still coming for his greeting land on the search that follows it, which waits for the choice.
TEST_P(boatman_lessons, quick_taps_on_the_greeting_leave_the_search_open) {
  game.run_until([&] { return game.shown("tap_to_continue_caption"); }, "the greeting", 8s);
  // The point is found while the speech is up and used again after it has gone, as a finger
  // tapping on the same spot would.
  const screen_point speech = game.reach("ui_tutorial_npc_dialog/window_button");
  game.tap_at(speech);
  game.run_until([&] { return game.shown("ui_barn_silo_tabwidget"); }, "the search", 1s);
  game.tap_at(speech);
  game.tap_at(speech);
  EXPECT_TRUE(game.shown("ui_barn_silo_tabwidget"));
  EXPECT_TRUE(fisher().dialog_locks().is_locked());
  send_him_searching();
  finish();
}

// A farm loaded before the answer to a purchase starts the lesson again, and the answer then ends it.
TEST_P(boatman_lessons, a_purchase_answered_after_a_visit_ends_the_lesson_begun_again) {
  auto& link = game.get<standin::server_link>();
  send_him_searching();
  play_until_shown("box_1/big_btn");
  // Held before the tap, so that the purchase stays unanswered through the visit and the return.
  link.hold("brek_boatman_buy_product_command");
  game.tap("box_1/big_btn");
  // Rows are numbered up to stage_count, so a higher one means that no lesson is left.
  player.play_until([&] { return current_row(game) > stage_count; }, "the end of the lesson");
  game.engine().native().visit_friend("-42");
  game.run_for(30s);
  game.tap("button_home");
  game.run_for(10s);
  ASSERT_EQ(current_row(game), stage_count) << "begun again while its quest waits for the answer";

  link.release("brek_boatman_buy_product_command");
  game.run_for(30s);
  EXPECT_TRUE(quests().find(10101)->completed);
  EXPECT_GT(current_row(game), stage_count);
  EXPECT_EQ(game.open_dialog_count(), 0) << "nothing more is asked of the player";
  EXPECT_TRUE(fisher().is_stay()) << "he has brought the box";
}

// The player has just begun the sawmill, and taps its site again as the boatman comes to greet him.
class after_the_sawmill : public with_lessons<device_test> {
 protected:
  // One row before the boatman's, so that his greeting comes while the player is still busy with
  // the sawmill.
  after_the_sawmill() : with_lessons(new_farm_at_row(25)) {}
};
ON_BOTH_DEVICES(after_the_sawmill);

TEST_P(after_the_sawmill, a_tap_meant_for_the_site_leaves_the_greeting_to_be_read) {
  player.play_until([&] { return game.shown("ui_tutorial_npc_bubble"); }, "the sheriff's advice");
  game.tap_object("board_sawmill_buildsite");
  game.tap("ui_shed_overfill_dlg/upgrade_button");
  // Worked out before the greeting arrives and not again later, since the player aims at the place
  // where the site was.
  const screen_point site = screen_center(ctx(), *ctx().first_object("board_sawmill_buildsite"));
  game.run_until([&] { return game.shown("ui_tutorial_npc_dialog"); }, "the greeting");
  EXPECT_EQ(game.open_dialog_count(), 1) << "the greeting lies over no other window";
  EXPECT_TRUE(game.engine().scene_view().scroll_complete() &&
              game.engine().guidance().is_camera_animation_finished());

  game.tap_at(site);
  // A tap this early must not dismiss the speech. The same window gives way to a tap once the hint
  // to continue is shown.
  game.run_for(0.3s);
  EXPECT_TRUE(game.shown("ui_tutorial_npc_dialog"));
  EXPECT_FALSE(game.shown("ui_barn_silo_tabwidget"));
  game.run_until([&] { return game.shown("tap_to_continue_caption"); }, "the hint");
  game.tap("ui_tutorial_npc_dialog/window_button");
  game.run_until([&] { return game.shown("ui_barn_silo_tabwidget"); }, "the search");
  game.tap("close_button");
  EXPECT_TRUE(game.shown("ui_barn_silo_tabwidget")) << "locked until the player has chosen";
}

using boatman_lessons_astray = at_the_berth<game_test>;

TEST_F(boatman_lessons_astray, a_boat_that_is_moored_already_is_not_waited_for) {
  // Two rounds: the lesson is cancelled first during the greeting and then at the offer of goods,
  // and each time its window must return within five seconds.
  for (const auto* shown : {"ui_tutorial_npc_dialog", "box_1/big_btn"}) {
    play_until_shown(shown);
    runner().reset();
    game.engine().windows().close_all_modals();
    EXPECT_FALSE(fisher().dialog_locks().is_locked()) << "a cancelled lesson leaves no lock";
    game.run_until([&] { return game.shown(shown); }, shown, 5s);
    // This holds in the first round alone. The boat has to be sent out there, or the goods of the
    // second round would not come.
    if (current_row(game) == 26) send_him_searching();
  }
  finish();
}

// The screen comes back to the lesson in the first frame in which the boat has come nine tenths of its way.
TEST_F(boatman_lessons_astray, the_return_is_watched_from_nine_tenths_of_the_approach) {
  // The distance from the boat to its berth, measured between two placeholders of the same model.
  const auto to_berth = [&] {
    const brek3d_interactive_object& boat = *fisher().object();
    const world_position at = boat.get_world_position_for_placeholder("main", "boat");
    const world_position berth = boat.get_world_position_for_placeholder("main", "ready_fx");
    return std::hypot(at.x - berth.x, at.y - berth.y, at.z - berth.z);
  };
  send_him_searching();
  game.run_until([&] { return fisher().is_moving_in(); }, "the boat to turn home");
  ASSERT_TRUE(ctx().paused);
  // Taken as the boat turns home, so it stands for the whole way. If it were 40, a distance of 4
  // would give 1 - 4 / 40 = 0.9.
  const double start = to_berth();
  double come = 0;
  game.run_until(
      [&] {
        // Keeps the share from the frame before. When the pause ends, that one must lie below 0.9
        // and the new one at or above it, which pins the end to a single frame.
        const double before = come;
        come = 1 - to_berth() / start;
        if (ctx().paused) return false;
        EXPECT_LT(before, 0.9);
        return true;
      },
      "the lesson to watch", 30s);
  EXPECT_GE(come, 0.9);
}

TEST_F(boatman_lessons_astray, mooring_ends_the_wait_for_an_approach_that_was_seen_late) {
  send_him_searching();
  game.run_until([&] { return fisher().is_moving_in(); }, "the boat to turn home");
  // The lesson is dropped nineteen seconds into the way home and has to take up its wait again
  // from there.
  game.run_for(19s);
  runner().reset();
  finish();
}

TEST_F(boatman_lessons_astray, refusing_the_goods_ends_the_lesson_too) {
  send_him_searching();
  play_until_shown("box_1/big_btn");
  // Refusing is a choice as well, so the quest is completed although nothing has been bought.
  game.tap("cancel_btn");
  finish();
  EXPECT_FALSE(books().bought);
}

// The lesson ends on the choice, before the answer; its quest waits for a purchase that went through.
TEST_F(boatman_lessons_astray, a_refused_purchase_is_offered_again_after_a_restart) {
  send_him_searching();
  play_until_shown("box_1/big_btn");
  game.get<standin::server_link>().refuse_next("brek_boatman_buy_product_command");
  game.tap("box_1/big_btn");
  game.settle();
  EXPECT_TRUE(game.shown("ui_message_box"));
  EXPECT_FALSE(quests().find(10101)->completed);
  // No new search is made after the restart: the goods found before are offered directly.
  game.restart();
  game.run_until([&] { return game.shown("box_1/big_btn"); }, "the goods offered again");
  finish();
  EXPECT_TRUE(books().bought);
}

// Refused, the search leaves him at the berth, where the player calls him again.
TEST_F(boatman_lessons_astray, a_refused_search_is_asked_for_again_with_a_tap_on_the_boat) {
  game.get<standin::server_link>().refuse_next("boatman_search");
  send_him_searching();
  game.settle();
  EXPECT_TRUE(fisher().is_stay());
  finish();
  EXPECT_TRUE(books().bought);
}

TEST_F(boatman_lessons_astray, a_search_that_a_restart_has_lost_is_asked_for_again) {
  send_him_searching();
  // Settled first, so that the search has been answered before its record is wiped. The restart
  // then loads a farm that knows nothing of it.
  game.settle();
  books().record = {};
  game.restart();
  finish();
  EXPECT_TRUE(books().bought);
}

TEST_F(boatman_lessons_astray, a_player_can_visit_a_friend_and_come_home_in_between) {
  visit_friend();
  game.tap("button_home");
  game.settle();
  send_him_searching();
  // The first visit falls before the search, the second two seconds after it was asked for, while
  // the boat is out.
  game.run_for(2s);
  visit_friend();
  game.tap("button_home");
  finish();
}

}  // namespace
}  // namespace brek::test
