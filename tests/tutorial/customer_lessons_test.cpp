/*
 * Plays the lessons with a guest who asks for the farm's name, a girl who brings an order, and the
 * orders board with its wagon. Each suite starts on a new farm at its own row, where a simulated
 * player follows the pointer to a given window or row. The tests then compare the screen with
 * quests, coins and visitors' orders. The rest disturb a lesson by refusing or holding a request,
 * taking an object away or restarting, and check that the player gets on or gets the screen back.
 */
#include "engine/game_state.h"
#include "engine/orders_board.h"
#include "field/visitors/npc_logic.h"
#include "standin/client/server_link.h"
#include "standin/server/visitor_desk.h"
#include "support/new_farm.h"
#include "tutorial/lesson_test.h"

namespace brek::test {
namespace {

// The row is a template parameter so that each lesson is a type of its own, as a gtest suite
// needs.
template <int Row>
class customer_lesson : public with_lessons<device_test> {
 protected:
  customer_lesson() : with_lessons(new_farm_at_row(Row)) {}

  standin::server_link& link() { return game.get<standin::server_link>(); }
  auto& visitor_orders() { return game.server().template get<standin::visitor_desk>().orders; }
  bool is_done(int quest) { return quests().find(quest)->completed; }
  void play_to_window(std::string_view tag) {
    player.play_until([&] { return game.shown(tag); }, tag);
  }
  // Edits the server's farm directly, which goes unannounced by itself; changed() reports it, and
  // the step gives the game a frame to react before the caller looks.
  void take_away(std::string_view type) {
    std::erase_if(game.server().home().objects,
                  [&](const auto& object) { return object.type->info.type_name == type; });
    game.server().changed();
    game.step();
  }
  // A lesson without its object must stop and report the type it missed. Opening the friends panel
  // then proves that taps reach the farm again.
  void expect_screen_back(std::string_view type) {
    player.play_until([&] { return !runner().is_active(); }, "the screen back");
    EXPECT_TRUE(game.take_error(concat("needs an object of type ", type, ", and the farm has none")));
    game.tap("button_friends");
    EXPECT_TRUE(game.shown("ui_friends_panel"));
  }
  // Waits for the hand to start moving and then to touch its target, so that the picture does not
  // catch it in mid-flight.
  void picture_of_pointer(std::string_view name) {
    player.play_until([&] { return ctx().cursor.animating(); }, name);
    player.watch_until_cursor_touches();
    game.picture(name);
  }
};

using farm_name_lesson = customer_lesson<11>;
using visitor_lesson = customer_lesson<17>;
using board_lessons = customer_lesson<18>;
ON_BOTH_DEVICES(farm_name_lesson);
ON_BOTH_DEVICES(visitor_lesson);
ON_BOTH_DEVICES(board_lessons);

TEST_P(farm_name_lesson, the_guest_asks_for_a_name_takes_no_empty_one_and_leaves) {
  // Puts an endless wait in place of the next lesson, so that nothing of it mixes with what is
  // checked after row 12 is reached.
  set_lesson(12, wait_for_ever);
  picture_of_pointer("lesson_11_guest");
  play_to_window("ui_name_your_farm");
  game.picture("lesson_11_name");
  // One press for each byte of the name, which is at least as many as it has letters, so the field
  // ends up empty.
  game.press_backspace(static_cast<int>(game.caption("edit_name").size()));
  game.hide_keyboard();
  game.run_for(1s);
  // Closing the keyboard on an empty field must not pass for an answer.
  EXPECT_FALSE(is_done(10011));

  game.tap("edit_name");
  game.type_text("Willow Creek");
  game.tap("ui_name_your_farm/close_button");
  player.play_to_row(12);
  // She is still walking off when the next row begins, so her absence has to be waited for.
  game.run_until([&] { return !find_actor(game, "country_girl"); }, "the guest to leave");
  EXPECT_TRUE(is_done(10011));
  EXPECT_EQ(game.engine().native().farm_name(), "Willow Creek");
}

TEST_P(visitor_lesson, the_girl_is_served_and_thanks_the_player) {
  const int coins = game.count("coins");
  picture_of_pointer("lesson_17_visitor");
  play_to_window("ui_person_order");
  picture_of_pointer("lesson_17_order");
  player.play_to_row(18);
  game.settle();
  EXPECT_TRUE(is_done(10017));
  EXPECT_GT(game.count("coins"), coins);
  EXPECT_TRUE(visitor_orders().empty());
}

TEST_P(visitor_lesson, a_refused_girl_is_asked_for_again_after_the_back_off) {
  link().refuse_next("brek_create_npc_with_order_command");
  // One refusal keeps her away for at least these fifty seconds. Only then is the player let on,
  // and the row is passed because she is asked for again.
  game.run_for(50s);
  EXPECT_FALSE(find_actor(game, "country_girl"));
  player.play_to_row(18);
  game.settle();
}

TEST_P(visitor_lesson, a_friends_panel_opened_while_she_is_awaited_does_not_block_the_lesson) {
  // Holding the answer opens a gap in which the player can still reach the friends button.
  link().hold("brek_create_npc_with_order_command");
  game.run_for(1s);
  game.tap("button_friends");
  link().release("brek_create_npc_with_order_command");
  player.play_to_row(18);
  game.settle();
}

TEST_P(visitor_lesson, a_girl_whose_goods_are_short_stays_as_an_ordinary_visitor) {
  picture_of_pointer("lesson_17_visitor");
  // Emptied after the pointer has found her, so she is already on the farm with her order and the
  // goods can no longer cover it.
  for (const auto* goods : {"corn", "clover", "wheat", "milk", "sour_cream"}) game.set_count(goods, 0);
  player.play_to_row(18);
  const auto girl = ctx().actors.npc_logic.npc_visual("country_girl");
  ASSERT_TRUE(girl);
  EXPECT_TRUE(girl->is_active());
  // The callback shows that she can still be tapped, although the lesson has moved on without
  // serving her.
  EXPECT_TRUE(girl->object->get_click_callback());
}

TEST_P(board_lessons, the_first_order_is_sent_and_its_reward_collected) {
  const int coins = game.count("coins");
  picture_of_pointer("lesson_18_board");
  play_to_window("ui_orders");
  picture_of_pointer("lesson_18_sheet");
  // The board holds only the sheet pointed at: a tap on another slot picks nothing, and the hand stays.
  for (int slot = 1; slot < board_slot_count; ++slot) game.tap(concat("ui_orders/contract_cell_", slot));
  EXPECT_FALSE(game.shown("ui_orders/send_btn"));
  EXPECT_TRUE(touches("ui_orders/contract_cell_0"));
  game.tap("ui_orders/contract_cell_0");
  EXPECT_TRUE(game.shown("ui_orders/send_btn"));
  player.play_to_row(19);
  // Sending the order pays nothing yet; the coins come with the collection from the wagon, before
  // row 20.
  EXPECT_EQ(game.count("coins"), coins);
  picture_of_pointer("lesson_19_wagon");
  player.play_to_row(20);
  game.settle();
  EXPECT_TRUE(is_done(10047));
  EXPECT_GT(game.count("coins"), coins);
}

TEST_P(board_lessons, a_board_taken_away_during_the_greeting_gives_the_screen_back) {
  game.run_until([&] { return game.shown("ui_tutorial_npc_dialog"); }, "the greeting");
  take_away("orders_board");
  expect_screen_back("orders_board");
}

TEST_P(board_lessons, a_board_taken_away_while_it_is_pointed_at_gives_the_screen_back) {
  // Here the object disappears from under the pointer, whereas in the test above it is gone before
  // anything is pointed at.
  player.play_until([&] { return ctx().cursor.animating(); }, "the pointer at the board");
  take_away("orders_board");
  expect_screen_back("orders_board");
}

TEST_P(board_lessons, a_player_who_has_slipped_off_to_a_friend_is_brought_home) {
  game.engine().native().visit_friend("2001");
  player.play_to_row(19);
  EXPECT_TRUE(game.engine().native().is_user_xml());
}

TEST_P(board_lessons, a_tap_on_the_friends_button_that_the_lesson_overtakes_opens_nothing) {
  // Cancels the lesson to free the button. The press goes down before the lesson is back and comes
  // up after it, and such a release must not count as a tap.
  runner().reset();
  const screen_point button = game.reach("button_friends");
  game.press(button);
  game.run_for(1s);
  game.release(button);
  EXPECT_FALSE(game.shown("ui_friends_panel"));
}

TEST_P(board_lessons, a_closed_board_a_refused_order_and_a_restart_do_not_strand_the_player) {
  play_to_window("ui_orders");
  game.run_for(0.5s);
  // Closes the board without the player's doing, so the lesson has to lead to it a second time.
  game.engine().windows().close_all_modals();
  game.step();
  play_to_window("ui_orders");
  // Refuses each request until it is cleared below. Row 19 can then be reached only if the order
  // is sent anew.
  link().trouble = [] { return standin::link_trouble{.refused = true}; };
  player.play_until([&] { return !game.shown("ui_orders"); }, "the order to be sent");
  link().trouble = {};
  player.play_to_row(19);
  // Restarted between sending and collecting, the lesson has to resume at the wagon.
  game.restart();
  player.play_to_row(20);
}

}  // namespace
}  // namespace brek::test
