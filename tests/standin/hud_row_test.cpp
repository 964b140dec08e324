/*
 * Tests when the HUD row closes the gap that an ended flash sale leaves. The fixture records the
 * places of both buttons while the sale runs; each test then ends the sale on the server and
 * compares the language button with these records as time passes.
 */
#include "standin/server/promotion_book.h"
#include "standin/windows/screen.h"
#include "support/game_test.h"

namespace brek::test {
namespace {

class hud_row : public device_test {
 protected:
  rectangle place_of(std::string_view button) { return game.at(button).screen_rect(); }
  void end_flash_sale() {
    game.server().get<standin::promotion_book>().current.flash_sales.reset();
    game.step();
  }

  // Both places are taken at construction, before a test can end the sale, and so stay valid as
  // the old layout.
  const rectangle flash = place_of("button_flash_sale");
  const rectangle language = place_of("button_language");
};
ON_BOTH_DEVICES(hud_row);

TEST_P(hud_row, keeps_its_places_for_a_while_after_a_change_and_after_a_touch) {
  end_flash_sale();
  EXPECT_FALSE(game.shown("button_flash_sale"));
  game.picture("hud_row_gap");
  game.tap_at(language.center());
  game.step();
  EXPECT_TRUE(game.shown("languages_table"));
  game.tap("close_button");

  // The touch has restarted the wait: 1 s later the button still keeps its place, after 2 s it has
  // moved into the gap.
  game.run_for(1s);
  EXPECT_EQ(place_of("button_language"), language);
  game.run_for(1s);
  EXPECT_EQ(place_of("button_language"), flash);
  game.picture("hud_row_closed");
}

TEST_P(hud_row, holds_still_under_the_mouse_and_closes_up_a_while_after_it_has_left) {
  game.move(flash.center());
  end_flash_sale();
  game.run_for(5s);
  EXPECT_FALSE(game.shown("button_flash_sale"));
  EXPECT_EQ(place_of("button_language"), language);

  const screen_point below_the_row{language.center().x, language.y - language.h};
  game.move(below_the_row);
  game.run_for(1s);
  EXPECT_EQ(place_of("button_language"), language);
  game.run_for(1s);
  EXPECT_EQ(place_of("button_language"), flash);

  game.move(flash.center());
  auto& book = game.server().get<standin::promotion_book>();
  game.run_until([&] { return book.current.flash_sales.has_value(); }, "the next flash sale");
  game.run_for(3s);
  EXPECT_EQ(place_of("button_language"), flash);
  // While the pointer rests on the row, even the returned sale moves nothing; its leaving starts
  // the wait.
  game.get<standin::screen>().touch().leave();
  game.run_for(2s);
  EXPECT_EQ(place_of("button_language"), language);
}

}  // namespace
}  // namespace brek::test
