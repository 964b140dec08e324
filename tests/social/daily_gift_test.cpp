#include "engine/daily_gift.h"

#include "social/offers/gift_table.h"
#include "standin/scene/farm_view.h"
#include "standin/server/quest_book.h"
#include "standin/windows/engine_dialogs.h"
#include "support/game_test.h"

namespace brek::test {
namespace {

TEST(gift_table, the_calendar_opens_two_days_before_today) {
  for (const auto [today, page] : {std::pair{0, 0}, {2, 0}, {3, 1}, {29, 27}, {30, 28}, {31, 29}})
    EXPECT_EQ(get_current_page(today), page) << today;
}

class daily_gift : public device_test {
 protected:
  void open(daily_gift_params params) {
    game.get<standin::engine_dialogs>().open("ui_daily_gift_dlg", std::move(params));
  }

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
  game.tap_at(game.at("upgrade_button").screen_rect().center());
  EXPECT_EQ(drops().count("exp=100"), 1);
  EXPECT_EQ(game.count("exp"), exp + 100);
  game.run_for(1s);
  EXPECT_TRUE(game.shown("ui_daily_gift"));
  game.run_for(0.3s);
  EXPECT_FALSE(game.shown("ui_daily_gift") || game.shown("button_daily_gift"));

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
  open({7, "milk", 12});
  EXPECT_EQ(look_of(5), "gold+6 check_image");
  EXPECT_EQ(look_of(6), "exp+500 check_image");
  EXPECT_EQ(look_of(8), "milk+12 bg_blue bg_beige check_image");
  EXPECT_EQ(look_of(9), "spade+2 bg_beige");
  EXPECT_EQ(look_of(13), "corn+3 bg_beige");
  EXPECT_EQ(look_of(30), "gold+15 bg_gold");
  EXPECT_EQ(cell(8).find_child("day_number")->caption(), "Day 8");
  EXPECT_NEAR(cell(6).rect().x, 0, 0.01);
  game.picture("ui_daily_gift_dlg");
}

TEST_P(daily_gift, a_gift_without_a_cell_or_a_count_drops_one_unit) {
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
