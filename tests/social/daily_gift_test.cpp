/*
 * Tests the thirty-day gift calendar and the taking of a gift. The parameters give today's number
 * counted from zero, a gift and its amount: today's cell shows that gift, the other cells a fixed
 * table. Pressing the button drops the gift at once and closes the dialog a little over a second
 * later.
 */
#include "engine/daily_gift.h"

#include <array>

#include "engine/concat.h"
#include "social/offers/gift_table.h"
#include "standin/scene/farm_view.h"
#include "standin/server/quest_book.h"
#include "standin/windows/engine_dialogs.h"
#include "support/game_test.h"

namespace brek::test {
namespace {

TEST(gift_table, the_calendar_opens_two_days_before_today) {
  // The page is today less two, but not below zero: 3 gives 1, and 2 gives 0.
  for (const auto [today, page] : {std::pair{0, 0}, {2, 0}, {3, 1}, {29, 27}, {30, 28}, {31, 29}})
    EXPECT_EQ(get_current_page(today), page) << today;
}

class daily_gift : public device_test {
 protected:
  void open(daily_gift_params params) {
    game.get<standin::engine_dialogs>().open("ui_daily_gift_dlg", std::move(params));
  }

  // Days count from one and children from zero. A day outside the calendar makes at() throw.
  widget& cell(int day) { return *standin::node_of(game.at("gift_spinboard")).children().at(day - 1); }

  // The picture, the amount and the marks that are shown.
  std::string look_of(int day) {
    std::string look = cell(day).find_child("item_image")->texture_name();
    look += cell(day).find_child("plus_label")->caption();
    for (const std::string tag : {"bg_blue", "bg_beige", "bg_gold", "check_image"}) {
      if (cell(day).find_visible_child(tag)) look += " " + tag;
    }
    return look;
  }

  const standin::recent_lines& drops() { return game.get<standin::farm_view>().drops; }
};
ON_BOTH_DEVICES(daily_gift);

TEST_P(daily_gift, is_taken_from_the_hud_once_a_day) {
  const int exp = game.count("exp");
  game.tap("button_daily_gift");
  game.settle();
  game.tap("upgrade_button");
  // The same spot is tapped again while the dialog waits to close, and must add no second drop.
  game.tap_at(game.at("upgrade_button").screen_rect().center());
  EXPECT_EQ(drops().count("exp=100"), 1);
  EXPECT_EQ(game.count("exp"), exp + 100);
  game.run_for(1s);
  EXPECT_TRUE(game.shown("ui_daily_gift"));
  game.run_for(0.3s);
  EXPECT_FALSE(game.shown("ui_daily_gift") || game.shown("button_daily_gift"));

  // Two minutes of the server's time bring the next gift, which is then left untaken.
  game.server().advance(2min);
  game.step();
  game.tap("button_daily_gift");
  game.settle();
  EXPECT_EQ(look_of(2), "cow_feed+3 bg_blue bg_beige check_image");
  game.tap("ui_daily_gift/close_button");
  EXPECT_EQ(game.open_dialog_count(), 0);
  EXPECT_EQ(drops().count("cow_feed=3"), 0);
}

TEST_P(daily_gift, today_shows_the_engines_gift_and_the_other_days_the_table) {
  // The calendar's weeks, each a round of experience, cow feed, corn seed, spades and gold.
  const std::array<std::array<std::string_view, 5>, 6> table{{
      {"exp+100", "cow_feed+3", "corn+1", "spade+1", "gold+6"},
      {"exp+500", "cow_feed+4", "corn+2", "spade+2", "gold+8"},
      {"exp+1000", "cow_feed+5", "corn+3", "spade+3", "gold+9"},
      {"exp+1500", "cow_feed+6", "corn+4", "spade+4", "gold+12"},
      {"exp+2000", "cow_feed+7", "corn+5", "spade+5", "gold+14"},
      {"exp+2500", "cow_feed+9", "corn+6", "spade+6", "gold+15"},
  }};
  // Seven from zero is day 8. The table has corn+2 there, in row (8 - 1) / 5 = 1 and column (8 -
  // 1) % 5 = 2, but the milk passed in takes its place.
  open({7, "milk", 12});
  for (int day = 1; day <= 30; ++day) {
    const bool last_of_week = day % 5 == 0;
    std::string expected(table.at((day - 1) / 5).at((day - 1) % 5));
    if (day < 8) expected += " check_image";
    if (day == 8) expected = "milk+12 bg_blue bg_beige check_image";
    if (day > 8) expected += last_of_week ? " bg_gold" : " bg_beige";
    EXPECT_EQ(look_of(day), expected) << "day " << day;
    EXPECT_EQ(cell(day).find_child("day_number")->caption(), concat("Day ", day));
  }
  // Page 7 - 2 = 5 puts the sixth cell at the left edge.
  EXPECT_NEAR(cell(6).rect().x, 0, 0.01);
  game.picture("ui_daily_gift_dlg");

  open({4, "gold", 7});
  EXPECT_EQ(look_of(5), "gold+7 bg_blue bg_gold check_image");
}

TEST_P(daily_gift, a_gift_without_a_cell_or_a_count_drops_one_unit) {
  // Number 30 would be day 31, past the last cell, so its 12 is not used. The second gift has no
  // amount. Both fall back to one unit.
  for (const auto& params : {daily_gift_params{30, "milk", 12}, {3, "milk", {}}}) {
    open(params);
    game.tap("upgrade_button");
    game.run_for(1.3s);
  }
  EXPECT_EQ(drops().count("milk=1"), 2);
}

TEST_P(daily_gift, an_unknown_gift_drops_nothing_and_each_press_restarts_the_wait) {
  open({0, "unicorn", 1});
  for (int press = 0; press < 2; ++press) {
    game.tap("upgrade_button");
    game.run_for(1s);
  }
  // Two seconds after the first press the dialog is still there, because the second press began
  // the wait again.
  EXPECT_TRUE(game.shown("ui_daily_gift"));
  game.run_for(0.3s);
  EXPECT_EQ(game.open_dialog_count(), 0);
  EXPECT_TRUE(drops().lines().empty());
}

TEST_P(daily_gift, nothing_is_offered_during_the_tutorial) {
  game.get<standin::engine_dialogs>().intro_movie_playing = true;
  game.server().get<standin::quest_book>().activate(10017);
  game.step();
  for (const auto* button : {"button_daily_gift", "button_packs_sale", "button_flash_sale"})
    EXPECT_FALSE(game.shown(button)) << button;
}

}  // namespace
}  // namespace brek::test
