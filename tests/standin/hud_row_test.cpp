#include "standin/server/promotion_book.h"
#include "support/game_test.h"

namespace brek::test {
namespace {

using hud_row = device_test;
ON_BOTH_DEVICES(hud_row);

TEST_P(hud_row, keeps_its_places_for_a_while_after_a_change_and_after_a_touch) {
  const auto place_of = [&](std::string_view button) { return game.at(button).screen_rect(); };
  const rectangle flash = place_of("button_flash_sale");
  const rectangle language = place_of("button_language");

  game.server().get<standin::promotion_book>().current.flash_sales.reset();
  game.step();
  EXPECT_FALSE(game.shown("button_flash_sale"));
  game.picture("hud_row_gap");
  game.tap_at(language.center());
  game.step();
  EXPECT_TRUE(game.shown("languages_table"));
  game.tap("close_button");

  game.run_for(1s);
  EXPECT_EQ(place_of("button_language"), language);
  game.run_for(1s);
  EXPECT_EQ(place_of("button_language"), flash);
  game.picture("hud_row_closed");
}

}  // namespace
}  // namespace brek::test
