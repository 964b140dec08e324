/*
 * Checks what the Escape key does to whatever is in front: it closes a window, leaves one that has
 * no close button, or puts the keyboard away. The presses come one after another, as each acts on
 * the state that the last one left.
 */
#include "core/ui_utils.h"
#include "standin/windows/edit_node.h"
#include "standin/windows/engine_dialogs.h"
#include "standin/windows/screen.h"
#include "support/game_test.h"

namespace brek::test {
namespace {

class escape_key : public device_test {};
ON_BOTH_DEVICES(escape_key);

TEST_P(escape_key, runs_the_close_action_of_the_window_in_front) {
  game.tap_object("market");
  game.tap("box_1");
  game.press_escape();
  EXPECT_FALSE(game.shown("ui_market_sale"));
  EXPECT_TRUE(game.shown("ui_market")) << "the window behind stays";
  game.press_escape();
  EXPECT_EQ(game.open_dialog_count(), 0);
  // The event is there once, from the second press; the first closed only the sale window.
  EXPECT_EQ(journal().quest_events.count("tutorial:close_market_dlg 1"), 1) << "as its close button does";
  // With no dialog left, a press must simply do no harm.
  game.press_escape();
}

TEST_P(escape_key, leaves_a_window_without_a_close_button_on_show) {
  ui_utils(game.engine()).show_message_box("Read me");
  game.press_escape();
  EXPECT_TRUE(game.shown("ui_message_box"));
  game.tap("btn1");
  EXPECT_EQ(game.open_dialog_count(), 0);
}

// As the Return key does; the farm's name is then taken as typed.
TEST_P(escape_key, puts_the_keyboard_away_while_it_is_up) {
  game.get<standin::engine_dialogs>().open("ui_name_your_farm");
  ASSERT_TRUE(game.get<standin::screen>().focus);
  game.type_text("!");
  game.press_escape();
  EXPECT_FALSE(game.get<standin::screen>().focus);
  // The new name reaches the server's farm only after the game has settled.
  game.settle();
  EXPECT_EQ(game.server().home().name, "Sunny Acres!");
}

}  // namespace
}  // namespace brek::test
