/*
 * Checks that the star plate follows the farm's experience. The farm starts with 750 added, and
 * the texts are read from the painting of the plate before and after the daily gift.
 */
#include <algorithm>

#include "support/game_test.h"
#include "support/recording_canvas.h"

namespace brek::test {
namespace {

// Fifty short of level 13, whose foot is at the farm's 2,400.
class hud_plates : public device_test {
 protected:
  hud_plates() : device_test({.prepare = [](standin::server& host) { host.home().stock["exp"] += 750; }}) {}

  // The texts on the star plate, as painted.
  std::vector<std::string> star_plate() {
    std::vector<std::string> texts;
    for (const auto& each : painting_of(*game.at("hud_level").parent())) {
      // The star itself and drawings without text are left out, so the level and the progress
      // remain.
      if (!each.glyph_or_text.empty() && each.glyph_or_text != "⭐") texts.push_back(each.glyph_or_text);
    }
    return texts;
  }

  void take_the_daily_gift() {
    game.tap("button_daily_gift");
    game.settle();
    game.tap("upgrade_button");
    game.tap_at(game.at("upgrade_button").screen_rect().center());
    game.step();
  }
};
ON_BOTH_DEVICES(hud_plates);

TEST_P(hud_plates, the_star_plate_shows_how_far_the_next_level_is_and_each_reward_moves_it) {
  EXPECT_EQ(star_plate(), (std::vector<std::string>{"12", "750/800"}));
  game.picture("hud_experience");
  take_the_daily_gift();
  // The gift's 100 makes 850; 800 of it completes the level, and 50 count towards the next 1,000.
  EXPECT_EQ(star_plate(), (std::vector<std::string>{"13", "50/1000"}));
  EXPECT_EQ(game.count("exp"), 2400 + 750 + 100);
}

}  // namespace
}  // namespace brek::test
