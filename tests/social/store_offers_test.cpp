/*
 * Covers the two kinds of limited sale in the store, packs and flash offers, and the table of
 * start coins. A test changes the promotion or the product on the server, opens the dialog by its
 * button or by name, buys, and then compares balances, statistics and the success box. Packs and
 * gold are paid for through the purchase request of the store, coins with gold through a command
 * of their own, so each has its own request to hold or refuse. A purchase under way outlives its
 * dialog: its answer still credits and reports after the sale has ended.
 */
#include <array>

#include "engine/concat.h"
#include "engine/controls.h"
#include "social/offers/offer_prices.h"
#include "standin/scene/farm_view.h"
#include "standin/server/promotion_book.h"
#include "standin/windows/engine_dialogs.h"
#include "support/game_test.h"

namespace brek::test {
namespace {

using standin::product_list;

// A price of 119 still earns the 450 of the lower row and 120 already the 1425 of the next. The
// last row has no upper end, so 99999 earns as much as 3500.
TEST(offer_prices, start_coins_come_from_the_last_row_that_the_price_reaches) {
  // Each row at its threshold and one below it.
  const std::pair<int, int> rows[] = {{0, 450},      {44, 450},     {45, 450},     {119, 450},
                                      {120, 1425},   {130, 1425},   {259, 1425},   {260, 4050},
                                      {499, 4050},   {500, 7800},   {1199, 7800},  {1200, 17550},
                                      {3499, 17550}, {3500, 59550}, {99999, 59550}};
  for (const auto [price, coins] : rows) EXPECT_EQ(get_start_coins(price), coins) << price;
}

class store_test : public device_test {
 protected:
  // A reference into the server's own record, so a change made through it is the promotion the
  // game goes by, even while a dialog is open.
  promotions_record& promotions() { return game.server().get<standin::promotion_book>().current; }
  standin::by_name<standin::shelf_product>& products() {
    return game.server().get<standin::store_shelf>().products;
  }
  seconds now() { return game.server().now(); }
  // Opens a dialog without its button, which lets a test pass parameters of its own or try when no
  // button is shown.
  void open(std::string_view module_name, store_offer_params params = {}) {
    game.get<standin::engine_dialogs>().open(module_name, params);
  }
  int drops(std::string_view line) { return game.get<standin::farm_view>().drops.count(line); }

  // The title, the text and the button of the success box, and what its strip shows.
  std::string success_box() {
    std::string look =
        concat(game.caption("ui_message_box/title"), " | ", game.caption("ui_message_box/text"), " | ",
               game.caption("ui_message_box/btn1_text"));
    // These parts are added only when they are on screen, so comparing the whole text also proves
    // that a part not named is absent.
    if (game.shown("ui_message_box/btn1_image_green")) look += " green";
    if (game.shown("ui_message_box/close_button")) look += " with_close";
    if (game.shown("message_box_spinboard")) {
      look += concat(" strip ", game.texture("message_box_spinboard/cell_image"), " ",
                     game.caption("message_box_spinboard/cell_label"));
    }
    return look;
  }

  // Read when the fixture is built, before a test has bought anything, and so the balance to
  // compare with afterwards. It relies on game, which the base class has already set up.
  const int gold = game.count("gold");
};

class packs_sale : public store_test {};
ON_BOTH_DEVICES(packs_sale);

TEST_P(packs_sale, a_bought_pack_is_credited_reported_and_dropped_from_its_box) {
  const int saws = game.count("saw");
  game.tap("button_packs_sale");
  const std::array<std::string_view, 3> cells{"Axe axe 50 Buy for $1.99", "Saw saw 140 Buy for $4.99",
                                              "Plank plank 300 Buy for $9.99"};
  for (int n = 1; n <= 3; ++n) {
    const std::string cell = concat("sale_", n, "/");
    // The cells count from 1 and the array from 0.
    EXPECT_EQ(concat(game.caption(cell + "offer_item_name"), " ", game.texture(cell + "offer_item_image"),
                     " ", game.caption(cell + "offer_price"), " ", game.caption(cell + "btn1_text")),
              cells.at(n - 1));
    EXPECT_FALSE(game.shown(cell + "offer_item_model")) << cell;
  }
  game.picture("ui_packs_sale_dlg");

  game.tap("sale_2/buy_for_btn");
  game.settle();
  EXPECT_FALSE(game.shown("ui_pack"));
  EXPECT_EQ(game.count("saw"), saws + 10);
  // The 140 is the gold named in the cell, and 14 more come on top.
  EXPECT_EQ(game.count("gold"), gold + 140 + 14);
  EXPECT_EQ(journal().statistics.count("actions pack brek.pack.saws $4.99"), 1);
  EXPECT_EQ(success_box(), "Congratulations! | The pack is yours! | Continue green with_close strip saw 10");
  game.picture("ui_packs_sale_dlg_bought");

  game.tap("btn1");
  // The second tap goes to a point on the screen, as an impatient player's would. It must not make
  // the saws drop twice.
  game.tap_at(game.at("btn1").screen_rect().center());
  game.run_for(1s);
  EXPECT_EQ(drops("saw=10"), 1);
  // The box is still there a second after the tap and gone 0.3 seconds later, so it closes after a
  // delay and not at once.
  EXPECT_TRUE(game.shown("ui_message_box"));
  game.run_for(0.3s);
  EXPECT_EQ(game.open_dialog_count(), 0);
}

TEST_P(packs_sale, the_bonus_follows_the_pay_group_rounded_up) {
  products().at("pack.axes").pack.amount = 33;
  // 2.3 counts as group 3: cut down to 2 it would bring no bonus, as the row for 2 shows. The
  // first pair makes the groups double, so the whole numbers after it are converted.
  for (const auto& [group, bonus] : {std::pair{2.3, "5"}, {1, "3"}, {2, "none"}, {0, "none"}}) {
    promotions().packs_sale->pay_group = group;
    game.tap("button_packs_sale");
    // A pack without a bonus has no such label at all, which is written as none.
    const auto label = game.find("sale_1/offer_bonus_count");
    EXPECT_EQ(label ? label->caption() : "none", bonus) << group;
    game.tap("ui_pack/close_button");
  }
}

TEST_P(packs_sale, a_failed_purchase_says_so_and_brings_nothing) {
  game.tap("button_packs_sale");
  link().refuse_next("purchase");
  game.tap("sale_1/buy_for_btn");
  game.settle();
  EXPECT_EQ(
      concat(game.caption("ui_native_message_box/title"), "|", game.caption("ui_native_message_box/text"),
             "|", game.caption("ui_native_message_box/ok_button")),
      "The purchase did not go through|The purchase did not go through|Ok");
  // The one dialog left is the message, so the sale itself has closed.
  EXPECT_EQ(game.open_dialog_count(), 1);
  EXPECT_EQ(game.count("gold"), gold);
}

TEST_P(packs_sale, a_slow_purchase_is_charged_once_and_confirmed_after_the_sale_has_ended) {
  // Without a price text from the store the button falls back to the plain price with the sign
  // behind it, and the statistics below get 1.99 with no sign.
  products().at("pack.axes").price_text = "";
  promotions().packs_sale->offer_time_end = rounded_up(now()) + 2.2s;
  open("ui_packs_sale_dlg", {.OFFER_DURATION = 60s});
  EXPECT_EQ(game.caption("progress_label"), "3 s");
  EXPECT_EQ(game.caption("sale_1/btn1_text"), "Buy for 1.99$");
  link().hold("purchase");
  // A purchase under way blocks the other packs as well as its own, so three taps send one
  // request.
  for (const auto* button : {"sale_1/buy_for_btn", "sale_1/buy_for_btn", "sale_2/buy_for_btn"})
    game.tap(button);
  EXPECT_EQ(link().sent.count("purchase"), 1);

  game.run_until([&] { return game.caption("progress_label") == "1 s"; }, "the last second");
  // The bar is already empty while the label still shows the last second.
  EXPECT_EQ(game.at("ui_pack").find<progress_bar>("progress")->pos(), 0);
  game.run_for(1.2s);
  EXPECT_EQ(game.open_dialog_count(), 0);

  // The dialog has closed by itself with the purchase still open, and the late answer must
  // nevertheless be reported and confirmed.
  link().release("purchase");
  game.settle();
  EXPECT_EQ(journal().statistics.count("actions pack brek.pack.axes 1.99"), 1);
  // Leaving by close_button brings down no axes, whereas btn1 in the first test made the saws
  // drop.
  game.tap("ui_message_box/close_button");
  EXPECT_EQ(game.open_dialog_count(), 0);
  EXPECT_EQ(drops("axe=5"), 0);
}

TEST_P(packs_sale, without_a_duration_there_is_no_countdown) {
  promotions().packs_sale->offer_time_end = now() + 0.5s;
  // OFFER_DURATION is left out, so the dialog stays open although its end passes after half a
  // second. With opened_place_dlg set to 4, closing it leads to the store.
  open("ui_packs_sale_dlg", {.opened_place_dlg = 4});
  game.run_for(2s);
  EXPECT_EQ(game.caption("progress_label"), "");
  game.tap("ui_pack/close_button");
  EXPECT_TRUE(game.shown("ui_add_bucks"));
  EXPECT_EQ(game.open_dialog_count(), 1);
}

TEST_P(packs_sale, what_is_not_on_offer_cannot_be_bought) {
  // Three ways to have nothing to sell: cell 1 has a product that is on no list, cell 2 a key that
  // the shelf does not know, and cell 3 no offer.
  products().at("pack.axes").list = product_list::none;
  promotions().packs_sale->offers = {"pack.axes", "pack.unknown"};
  game.tap("button_packs_sale");
  // A cell without a pack, for want of an offer too, is built blank.
  for (const std::string cell : {"sale_2/", "sale_3/"}) {
    EXPECT_EQ(game.caption(cell + "offer_item_name") + game.caption(cell + "offer_price"), "") << cell;
    EXPECT_EQ(game.caption(cell + "btn1_text"), "") << cell;
  }
  game.picture("ui_packs_sale_dlg_blank_cells");
  for (const auto* button : {"sale_1/buy_for_btn", "sale_2/buy_for_btn", "sale_3/buy_for_btn"})
    game.tap(button);
  EXPECT_EQ(link().sent.count("purchase"), 0);
  game.tap("ui_pack/close_button");

  // Neither a sale without offers nor the lack of a sale opens a dialog. The offers are cleared
  // first, because after the reset there is no sale left to reach them through.
  promotions().packs_sale->offers.clear();
  open("ui_packs_sale_dlg");
  promotions().packs_sale.reset();
  open("ui_packs_sale_dlg");
  EXPECT_EQ(game.open_dialog_count(), 0);
}

class flash_sale : public store_test {
 protected:
  // Replaces whatever is on offer with this single one. A flash sale must exist already, and its
  // end time is kept.
  void offer_coins(flash_offer_type type = flash_offer_type::coins) {
    promotions().flash_sales->offers = {{"flash.coins", type, 25}};
  }

  // The request that buys coins for gold. Gold itself goes through purchase, so a test has to hold
  // or count the right one of the two.
  static constexpr const char* coins_command = "brek_buy_coins_command";
};
ON_BOTH_DEVICES(flash_sale);

TEST_P(flash_sale, gold_is_bought_in_the_store) {
  game.tap("button_flash_sale");
  game.step();
  EXPECT_EQ(game.caption("price_top_lbl"), "130");
  EXPECT_EQ(game.caption("price_middle_lbl"), "$4.29");
  EXPECT_EQ(game.caption("price_bottom_lbl"), "$2.99");
  // 2.99 / 4.29 is about 0.70, hence 30 percent off.
  EXPECT_EQ(game.caption("discount_rate_label"), "-30%");
  EXPECT_EQ(game.at("discount_rate_label").transform().rotation, 13);
  // The parts that belong to an offer of coins must stay hidden for gold.
  EXPECT_FALSE(game.shown("black_rub_icon") || game.shown("rub_icon") || game.shown("bg_coins"));
  game.picture("ui_special_offer_dlg_gold");

  game.tap("buy_now_btn");
  game.settle();
  EXPECT_EQ(game.count("gold"), gold + 130);
  // The double spaces around the amount are part of the expected text, and the absence of a strip
  // is checked along with it.
  EXPECT_EQ(success_box(),
            "Congratulations! | You have successfully obtained  130  bucks. | Continue green with_close");
  EXPECT_EQ(journal().statistics.count("actions flash_sales brek.flash.gold $2.99"), 1);
  game.tap("btn1");
  EXPECT_EQ(game.open_dialog_count(), 0);
}

TEST_P(flash_sale, ends_once_it_is_bought) {
  for (const auto* key : {"flash.gold", "flash.coins"}) {
    const standin::shelf_product& product = products().at(key);
    // The first round uses up its offer, so each begins with a new one. It has 60 seconds to run,
    // which means that only the purchase can have ended it.
    promotions().flash_sales = flash_promotion{now() + 60s, {{key, product.type, product.sale}}};
    game.step();
    const int balance = game.count("gold");
    game.tap("button_flash_sale");
    game.tap("buy_now_btn");
    game.settle();
    game.tap("btn1");
    // Buying gold raises this balance and buying coins lowers it, so the check asks only for a
    // change.
    EXPECT_NE(game.count("gold"), balance) << key;
    EXPECT_FALSE(game.shown("button_flash_sale")) << key;
    open("ui_special_offer_dlg");
    EXPECT_EQ(game.open_dialog_count(), 0) << key;
  }
}

TEST_P(flash_sale, without_a_twin_the_old_amount_is_shown) {
  // The old price of $4.29 comes from this second product. Without it the dialog shows the old
  // amount of gold, 70, with its icon instead.
  products().erase("flash.gold.old");
  game.tap("button_flash_sale");
  EXPECT_EQ(game.caption("price_middle_lbl"), "70");
  EXPECT_EQ(game.texture("black_rub_icon"), "ui_icon_bucks_big");
}

TEST_P(flash_sale, runs_out_and_is_followed_by_coins_for_gold) {
  game.tap("button_flash_sale");
  // Moving the server's clock is enough to end the offer, and takes both the dialog and the button
  // away. Coins follow only after a further 5 seconds.
  game.server().advance(90s);
  game.run_for(0.2s);
  EXPECT_FALSE(game.shown("ui_special_offer") || game.shown("button_flash_sale"));
  game.server().advance(5s);
  game.step();

  const int coins = game.count("coins");
  game.tap("button_flash_sale");
  game.step();
  EXPECT_EQ(game.caption("price_middle_lbl"), "698");
  // 873 is a quarter more than 698: 698 * 1.25 is 872.5, rounded up.
  EXPECT_EQ(game.caption("price_top_lbl"), "873");
  EXPECT_EQ(game.caption("price_bottom_lbl_coins"), "45.00");
  EXPECT_EQ(game.texture("safe_image"), game.is_tablet() ? "coins_safe_big_ipad" : "coins_safe_big");
  EXPECT_FALSE(game.shown("price_bottom_lbl") || game.shown("bg_donate"));
  game.picture("ui_special_offer_dlg_coins");

  game.tap("buy_now_btn");
  game.settle();
  EXPECT_EQ(game.count("gold"), gold - 45);
  EXPECT_EQ(game.count("coins"), coins + 873);
  EXPECT_EQ(success_box(),
            "Congratulations! | You have successfully obtained  873  coins. | Continue green with_close");
}

TEST_P(flash_sale, a_slow_purchase_is_charged_once_and_confirmed_after_the_sale_has_ended) {
  offer_coins();
  // The end must come while the command is held, so 2 seconds lie well within the 3 that are run
  // below.
  promotions().flash_sales->offer_time_end = now() + 2s;
  game.tap("button_flash_sale");
  link().hold(coins_command);
  game.tap("buy_now_btn");
  game.tap("buy_now_btn");
  game.run_for(3s);
  EXPECT_EQ(game.open_dialog_count(), 0);

  link().release(coins_command);
  game.settle();
  // 45 is gone once, although the button was tapped twice before the answer.
  EXPECT_EQ(game.count("gold"), gold - 45);
  EXPECT_TRUE(game.shown("ui_message_box"));
  EXPECT_EQ(journal().statistics.count("actions flash_sales brek.flash.coins 45"), 1);
}

TEST_P(flash_sale, a_failure_ends_the_dialog_without_a_word) {
  for (const auto* request : {"purchase", coins_command}) {
    game.tap("button_flash_sale");
    link().refuse_next(request);
    game.tap("buy_now_btn");
    game.settle();
    // Unlike a failed pack, a failed flash offer leaves no message behind.
    EXPECT_EQ(game.open_dialog_count(), 0);
    EXPECT_EQ(game.count("gold"), gold);
    // The first round fails on gold, and this sets up the coins for the second.
    offer_coins();
  }
}

TEST_P(flash_sale, short_of_gold_the_offer_stays_and_can_be_bought_later) {
  offer_coins();
  // One short of the price of 45. The lack is noticed before anything is sent.
  game.set_count("gold", 44);
  game.tap("button_flash_sale");
  game.tap("buy_now_btn");
  EXPECT_EQ(link().sent.count(coins_command), 0);
  game.tap("ui_not_enough_gold/ok_button");

  game.set_count("gold", 45);
  // The same dialog is still open behind the warning and takes the new balance into account
  // without being opened again.
  game.tap("buy_now_btn");
  game.settle();
  EXPECT_EQ(game.count("gold"), 0);
}

TEST_P(flash_sale, an_unknown_type_takes_its_price_from_the_store_when_that_is_a_number) {
  offer_coins(flash_offer_type::other);
  game.tap("button_flash_sale");
  // The price text is read at the tap and not at the opening, since it changes here with the
  // dialog open. Text with a word in it sends nothing and leaves the dialog usable for the next
  // round, where 45 alone is sent.
  for (const auto& [price, sent] : {std::pair{"45 bucks", 0}, {"45", 1}}) {
    products().at("flash.coins").price_text = price;
    game.tap("buy_now_btn");
    EXPECT_EQ(link().sent.count(coins_command), sent);
  }
}

TEST_P(flash_sale, turned_down_on_the_way_to_the_store_it_opens_the_store_of_its_currency) {
  // The first round turns down gold and ends in ui_add_bucks. The offer is then changed to coins,
  // which leads to ui_add_coins.
  for (const std::string store : {"ui_add_bucks", "ui_add_coins"}) {
    open("ui_special_offer_dlg", {.opened_place_dlg = 4});
    game.tap("ui_special_offer/close_button");
    game.tap(store + "/ok_button");
    EXPECT_EQ(game.open_dialog_count(), 0);
    offer_coins();
  }
}

TEST_P(flash_sale, an_unknown_product_sells_nothing_and_no_offer_ends_the_dialog) {
  // The dialog still opens for a key that the shelf does not know, but its button has nothing to
  // send.
  promotions().flash_sales->offers.front().offer_key = "flash.unknown";
  game.tap("button_flash_sale");
  game.tap("buy_now_btn");
  EXPECT_EQ(link().sent.count("purchase"), 0);
  game.tap("ui_special_offer/close_button");

  // With no offer left, the tap on the button must not leave an empty dialog open.
  promotions().flash_sales->offers.clear();
  game.tap("button_flash_sale");
  EXPECT_EQ(game.open_dialog_count(), 0);
}

}  // namespace
}  // namespace brek::test
