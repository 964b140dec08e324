/*
 * Opens the friends panel on both devices and follows its ways out: a visit, a tap beside it, a
 * sign-in and the close button. Friends are found by widget names that end in their id, such as
 * "touch_rect-42". Visits and sign-ins need the game to settle before their result shows.
 */
#include "engine/game_state.h"
#include "engine/networks.h"
#include "support/game_test.h"

namespace brek::test {
namespace {

using friends_panel = device_test;
ON_BOTH_DEVICES(friends_panel);

TEST_P(friends_panel, lists_those_who_play_and_visits_their_farms) {
  game.tap("ui_main/button_friends");
  game.picture("ui_friends_panel");
  EXPECT_LT(game.reach("touch_rect-42").x, game.reach("touch_rect2001").x);
  EXPECT_TRUE(game.shown("background_blur/avatar_widget-42/ui_button_mery_blink_mask"));
  EXPECT_FALSE(game.find("touch_rect2004") || game.find("touch_rect3001"));

  game.tap("touch_rect-42");
  EXPECT_FALSE(game.find("ui_friends_panel"));
  game.settle();
  EXPECT_EQ(game.engine().native().owner_id(), "-42");
  EXPECT_FALSE(game.shown("button_friends"));

  game.tap("button_home");
  game.settle();
  EXPECT_TRUE(game.shown("button_friends"));
}

TEST_P(friends_panel, closes_on_a_tap_beside_it_and_signs_in_to_facebook) {
  game.tap("button_friends");
  game.tap("block_touch_button");
  // This tap works only if the one beside the panel has closed it.
  game.tap("button_friends");
  game.tap("facebook_btn");
  game.settle();
  EXPECT_EQ(game.engine().networks().current_network(), network_id::facebook);
}

TEST_P(friends_panel, keeps_what_a_lesson_hides_or_makes_inactive) {
  game.tap("button_friends");
  game.at("button_friends").set_visible(false);
  game.at("add_friends_button").set_active(false);
  game.tap("add_friends_button");
  EXPECT_EQ(game.open_dialog_count(), 0);
  game.tap("friends_panel_close");
  // Closing the panel must not bring back a button that was hidden meanwhile.
  EXPECT_FALSE(game.shown("button_friends") || game.find("ui_friends_panel"));
}

}  // namespace
}  // namespace brek::test
