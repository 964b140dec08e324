/*
 * Opens the item picker in a small host dialog and checks what it lists for the market and for the
 * boatman, in which order, and what it reports back. The host writes the picker's callbacks into
 * one string, so a test can compare the whole sequence of picks and tab changes at once. The last
 * test opens no dialog and asks the barn helper for the room left in a shed.
 */
#include "core/barn_helper.h"
#include "core/ui_barn_silo_tabwidget.h"
#include "engine/concat.h"
#include "support/game_test.h"
#include "support/test_dialog.h"

namespace brek::test {
namespace {

class picker_host : public script_dialog {
 public:
  picker_host(dialog_context context, picker_mode mode) : script_dialog(context), mode_(mode) {}

  void on_init_dialog() override {
    picker_.configure_form(dialog_, mode_);
    picker_.on_init_dialog();
  }

  // Opening the picker already reports its first tab, so the text starts with "silo " or "barn "
  // before anything is tapped.
  std::string heard;

 private:
  picker_mode mode_;
  ui_barn_silo_tabwidget picker_{ui_,
                                 {[this](const object_info& item, int count, widget&) {
                                    heard += concat(item.type_name, "=", count, " ");
                                  },
                                  [this] { heard += "barn "; }, [this] { heard += "silo "; }}};
};

class picker : public device_test {
 protected:
  picker_host& open(picker_mode mode) { return open_test_dialog<picker_host>(game, ui, mode); }

  // The opacities of the silo's and the barn's tab.
  std::pair<double, double> tab_alphas() {
    return {game.at("tab_silo_bg").transform().alpha, game.at("tab_barn_bg").transform().alpha};
  }

  // Rows hold two items: place 3 is the second icon of cell_1. An empty place adds just its space,
  // hence the two spaces at the end of "bean corn wheat  ".
  std::string first_items(int count) {
    std::string names;
    for (int at = 0; at < count; ++at)
      names += game.texture(concat("cell_", at / 2, "/cell_icon_", at % 2 + 1)) + " ";
    return names;
  }

  ui_utils ui{game.engine()};
};
ON_BOTH_DEVICES(picker);

TEST_P(picker, the_market_lists_the_stock_largest_first_and_frames_one_pick) {
  game.server().home().stock = {{"corn", 7}, {"wheat", 3}, {"bean", 12}, {"milk", 1}};
  const auto& host = open(picker_mode::market_sale);
  EXPECT_EQ(first_items(4), "bean corn wheat  ");
  EXPECT_EQ(game.caption("title_label"), "Silo");
  // The silo comes first in the pair, and the open tab is the one at 0.6.
  EXPECT_EQ(tab_alphas(), std::pair(0.6, 0.5));

  game.tap("cell_0/item_2");
  game.tap("cell_1/item_1");
  // The fourth place is empty. Tapping it reports nothing and leaves the frame on the wheat.
  game.tap("cell_1/item_2");
  EXPECT_TRUE(game.shown("cell_1/frame1"));
  EXPECT_FALSE(game.shown("cell_0/frame2") || game.shown("item_popup"));
  game.picture("picker_market");

  game.tap("barn_button");
  EXPECT_EQ(first_items(1), "milk ");
  EXPECT_EQ(game.caption("title_label"), "Barn");
  EXPECT_GT(game.at("tab_barn_bg").rect().w, game.at("tab_silo_bg").rect().w);
  EXPECT_EQ(tab_alphas(), std::pair(0.5, 0.6));
  EXPECT_EQ(host.heard, "silo corn=7 wheat=3 barn ");
}

TEST_P(picker, the_boatman_lists_tools_first_scarcest_first_and_no_materials) {
  // Cheese at zero moves to the front of the goods but stays behind the tools. Plank is just as
  // scarce and still does not appear, being a material.
  game.set_count("cheese", 0);
  game.set_count("plank", 0);
  open(picker_mode::hunter_dlg);
  EXPECT_EQ(first_items(5), "saw axe cheese pie wool ");
  EXPECT_EQ(game.caption("title_label"), "What shall I look for?");
  EXPECT_FALSE(game.shown("capacity_progress_background"));
  EXPECT_EQ(game.at("bg_items_shed").rect().h, game.at("ui_hunter_target").rect().h);
  game.picture("picker_boatman");

  // The counts all differ, so the expected order has no ties, and the map hands them over by name,
  // so the order cannot come from the sequence of the calls.
  for (const auto& [crop, count] : std::map<std::string, int>{{"corn", 7},
                                                              {"clover", 3},
                                                              {"wheat", 12},
                                                              {"carrot", 1},
                                                              {"bean", 5},
                                                              {"pumpkin", 9},
                                                              {"apple", 2}})
    game.set_count(crop, count);
  game.tap("silo_button");
  EXPECT_EQ(first_items(7), "carrot apple clover bean corn pumpkin wheat ");
  EXPECT_EQ(game.caption("title_label"), "What shall I look for?");
}

TEST_P(picker, scrolling_picks_nothing_and_a_long_touch_brings_its_row_into_view) {
  const auto& host = open(picker_mode::hunter_dlg);
  auto& table = *game.find("table").as<list_view>();
  const rectangle area = table.scroll_area();

  const screen_point from = game.reach("cell_1/item_1");
  game.drag(from, from + screen_point{0, 20});
  EXPECT_EQ(host.heard, "barn ");
  // A top edge above the table's height means that the row is partly scrolled out of view.
  EXPECT_GT(game.at("cell_0").rect().top(), table.rect().h);

  game.press(game.reach("cell_0/item_1"));
  game.run_for(0.6s);
  EXPECT_EQ(game.caption("item_popup"), "Saw");
  EXPECT_NEAR(game.at("cell_0").rect().top(), table.rect().h, 0.01);
  game.release(from);
  EXPECT_FALSE(game.shown("item_popup"));

  // The barn's tab is already open; tapping it again has to leave the scroll area as it was at
  // first.
  game.tap("barn_button");
  EXPECT_EQ(table.scroll_area(), area);
}

TEST_P(picker, the_free_place_is_the_room_left_in_the_items_shed) {
  // The two crops fill 170 places and 30 are left, so the silo holds 200. The milk lies in the
  // barn; if it counted, 29 would be left.
  game.server().home().stock = {{"corn", 150}, {"wheat", 20}, {"milk", 1}};
  const auto* bean = game.engine().object_factory().get_object_info_by_type_name("bean");
  EXPECT_EQ(get_barn_free_place_for_item(game.engine(), bean), 30);
  EXPECT_EQ(get_barn_free_place_for_item(game.engine(), nullptr), 0);
}

}  // namespace
}  // namespace brek::test
