/*
 * Tests two boxes that stand between the player and the use of goods: the offer to buy what is
 * missing, and the warning before the last of a crop goes. Both hide the dialog that opened them
 * and run a callback when the player agrees; `continued` counts those runs.
 */
#include "core/last_crop.h"
#include "core/missing_goods.h"
#include "support/game_test.h"

namespace brek::test {
namespace {

class goods_boxes : public device_test {
 protected:
  // Three milk at 2 and one axe at 5; the corn asked for is exactly what the barn holds.
  void offer(missing_goods_offer details = {}) {
    // The stock is 15 milk, 30 corn and 5 axes, so 3, 0 and 1 are missing.
    details.missing = missing_goods(
        game.engine(), {{game.type_id("milk"), 18}, {game.type_id("corn"), 30}, {game.type_id("axe"), 6}});
    details.statistics_source = "order_board";
    details.on_bought = [this] { ++continued; };
    propose_buy_for_gold(ui, *opener, details);
  }

  ui_utils ui{game.engine()};
  ref<dialog_window> opener = ui.open_message_box({});
  int continued = 0;
};
ON_BOTH_DEVICES(goods_boxes);

TEST_P(goods_boxes, the_whole_balance_buys_exactly_what_is_missing) {
  // 3 * 2 + 1 * 5 = 11 leaves no gold. The statistics below carry the cost per type, not the
  // number of pieces.
  game.set_count("gold", 11);
  offer();
  EXPECT_FALSE(opener->visible());
  EXPECT_EQ(game.caption("btn1_big_text"), "11");
  game.picture("missing_goods");

  game.tap("btn1");
  game.settle();
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(std::tuple(game.count("gold"), game.count("milk"), game.count("axe")), std::tuple(0, 18, 6));
  EXPECT_EQ(journal().statistics.count("buy_for_gold order_board axe=5 milk=6"), 1);
}

TEST_P(goods_boxes, too_little_gold_ends_only_an_opener_that_the_box_replaced) {
  // One short of the price. The round that keeps the opener has to come first, since the second
  // one ends it.
  game.set_count("gold", 10);
  for (const bool replaces : {false, true}) {
    offer({.replaces_opener = replaces});
    game.tap("btn1");
    game.tap("ui_not_enough_gold/ok_button");
    EXPECT_EQ(static_cast<bool>(opener), !replaces);
  }
  EXPECT_TRUE(link().sent.lines().empty());
}

TEST_P(goods_boxes, the_opener_comes_back_whenever_nothing_is_bought) {
  offer();
  game.tap("close_button");
  EXPECT_TRUE(opener->visible());

  // The goods are no longer wanted by the time of the tap, so the opener returns without a
  // purchase.
  offer({.still_wanted = [] { return false; }});
  game.tap("btn1");
  EXPECT_TRUE(opener->visible());

  // Here the purchase is sent but refused: the gold must stand at its starting 150 again.
  link().refuse_next("brek_create_items_command");
  offer();
  game.tap("btn1");
  game.settle();
  EXPECT_TRUE(opener->visible());
  EXPECT_EQ(std::pair(continued, game.count("gold")), std::pair(0, 150));
}

TEST_P(goods_boxes, a_purchase_answered_after_the_close_is_only_reported) {
  offer();
  game.tap("btn1");
  // The opener goes between the tap and the answer. The callback must not run then, though the
  // purchase still enters the statistics.
  opener->end_dialog();
  game.settle();
  EXPECT_EQ(continued, 0);
  EXPECT_EQ(journal().statistics.lines().size(), 1U);
}

TEST_P(goods_boxes, warns_only_of_the_last_units_of_a_crop_that_is_not_growing) {
  const auto is_last = [&](std::string_view type, int count) {
    return is_last_crop(game.engine(), {{game.type_id(type), count}});
  };
  // Exactly the whole stock counts: 24 leaves one over and 26 is more than there is. The 30 corn
  // and 15 milk are whole stocks too, yet give no warning.
  EXPECT_TRUE(is_last("wheat", 25));
  EXPECT_FALSE(is_last("wheat", 24) || is_last("wheat", 26) || is_last("corn", 30) || is_last("milk", 15));

  // The agreeing button comes last, so that `continued` is still 0 at the check in every round.
  for (const auto* answer : {"btn2", "close_button", "btn1"}) {
    // The milk is all taken too, but only the two crops are listed.
    last_crop_message_box(
        ui, *opener, {{game.type_id("milk"), 15}, {game.type_id("wheat"), 25}, {game.type_id("corn"), 30}},
        [&] { ++continued; });
    EXPECT_EQ(continued, 0);
    EXPECT_FALSE(opener->visible());
    const double cell_width = game.at("message_box_spinboard/cell_image").parent()->rect().w;
    EXPECT_NEAR(game.at("message_box_spinboard").rect().w, 2 * cell_width, 0.01);
    game.picture("last_crop");
    game.tap(answer);
    EXPECT_TRUE(opener->visible());
    EXPECT_EQ(game.open_dialog_count(), 1);
  }
  EXPECT_EQ(continued, 1);
}

}  // namespace
}  // namespace brek::test
