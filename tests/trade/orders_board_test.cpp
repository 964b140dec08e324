/*
 * Drives the orders board and its in-process view through a simulated game, checking what the
 * player sees against the order book, the server link and the journal. Tests put orders into
 * numbered slots, open the board, select a sheet and tap its buttons, then let simulated time pass
 * so that answers, timers and animations can arrive. Many expected values depend on the stock and
 * the delays a test sets first, so the order of setup, opening and waiting matters. Tests that
 * differ between phone and tablet are written with TEST_P, the others with TEST_F.
 */
#include "engine/controls.h"
#include "support/animation_track.h"
#include "trade/orders_fixture.h"

namespace brek::test {
namespace {

using orders_board = orders_fixture<device_test>;
// TEST_P bodies run only through an instantiation, so this line is what puts the whole suite to
// work. Tests in it ask game.is_tablet() wherever a texture name or an offset depends on the
// device.
ON_BOTH_DEVICES(orders_board);

using orders_board_edges = orders_fixture<game_test>;

// Starts from the "new" farm instead of the default one. GoogleTest builds a fresh object for each
// test, so the movie flag set in the constructor is in place before any test body runs.
class first_order : public orders_fixture<game_test> {
 protected:
  first_order() : orders_fixture({.farm = "new"}) {
    game.get<standin::engine_dialogs>().intro_movie_playing = true;
  }
};

TEST_P(orders_board, shows_the_selected_order_against_the_sheds) {
  const std::string suffix = game.is_tablet() ? "_ipad" : "";
  // One more milk than the 15 in stock and exactly the 30 corn in stock, so a single order shows
  // both a short and a met row.
  place(1, {{"milk", 16}, {"corn", 30}}, "stranger");
  game.tap_object("orders_board");
  EXPECT_EQ(game.caption("recommend"), "Pick an order from the board.");
  // Nothing is selected yet, so there is no send button. The check mark on a sheet means its goods
  // are in stock: slot 0 has it, slot 1 lacks one milk.
  EXPECT_FALSE(game.shown("send_btn") || game.shown("contract_cell_1/check_btn"));
  EXPECT_TRUE(game.shown("contract_cell_0/check_btn"));
  EXPECT_EQ(game.shown("contract_cell_0/order_sheet_name"), game.is_tablet());

  select(1);
  EXPECT_EQ(game.texture("contract_cell_1/order_sheet"), "ui_order_sheet_selected" + suffix);
  EXPECT_EQ(game.texture("bg_contract_image"), "bg_contract_image" + suffix);
  EXPECT_EQ(game.caption("status_lbl"), "Test Ranch");
  EXPECT_EQ(game.caption("form_coins_count") + " " + game.caption("form_stars_count"), "352 57");
  const auto cell_text = [](widget& cell) {
    return concat(cell.find_child("count_have")->caption(), "/", cell.find_child("count_need")->caption());
  };
  // find_child yields the first row, the milk. The corn row has the same tag, which is why it is
  // fetched by its index among the table's children further down.
  widget& milk = *game.at("materials_tbl").find_child("ui_orders_material");
  EXPECT_EQ(cell_text(milk), "15/16");
  EXPECT_EQ(standin::node_of(*milk.find_child("count_have")).style.color, (rgba{1, 0, 0, 1}));
  EXPECT_FALSE(milk.find_child("check")->visible());
  // The barn holds exactly the corn wanted.
  widget& corn = *standin::node_of(game.at("materials_tbl")).children().at(1);
  EXPECT_EQ(cell_text(corn), "30/30");
  EXPECT_NE(standin::node_of(*corn.find_child("count_have")).style.color, (rgba{1, 0, 0, 1}));
  EXPECT_TRUE(corn.find_child("check")->visible());

  // Goods pop in from scale 0 when a sheet is selected. The wait lets that end, so that the press
  // lands on a row of full size.
  game.run_for(1s);
  game.press(milk.screen_rect().center());
  // The name popup lives only as long as the press: it is there between press and release and gone
  // right after.
  EXPECT_EQ(game.caption("item_popup"), "Milk");
  game.release(milk.screen_rect().center());
  EXPECT_FALSE(game.find("item_popup"));

  // Selecting the sheet that is already selected must not restart its wiggle, so the rotation
  // stays 0. Another sheet starts at once, and its first swing goes to the positive side.
  select(1);
  EXPECT_EQ(game.at("contract_cell_1").transform().rotation, 0);
  select(3);
  EXPECT_GT(game.at("contract_cell_3").transform().rotation, 0);
  EXPECT_EQ(game.texture("bg_contract_image"), "order_from_bakery" + suffix);
  // The wiggle lasts 0.8 s, so after 1 s the picture shows the board at rest.
  game.run_for(1s);
  game.picture("ui_orders");

  game.tap("ui_orders/close_button");
  EXPECT_EQ(game.open_dialog_count(), 0);
  EXPECT_EQ(events("orders_board:board_order_show_event") + events("orders_board:board_order_close"), 2);
  EXPECT_EQ(events("orders_board:select_order"), 0);
}

TEST_P(orders_board, a_selected_sheet_wiggles_and_its_goods_pop_in_one_after_another) {
  place(3, {{"milk", 1}, {"corn", 1}});
  game.tap_object("orders_board");
  select(3);
  widget& sheet = game.at("contract_cell_3");
  // Taken after select, which fills the table. The order of the children is the order of the goods
  // in the order, and the delays of the pop-in follow it.
  const auto& goods = standin::node_of(game.at("materials_tbl")).children();
  ASSERT_EQ(goods.size(), 2U);
  widget& milk = *goods[0];
  widget& corn = *goods[1];
  EXPECT_EQ(std::pair(milk.find_child("material_icon")->texture_name(),
                      corn.find_child("material_icon")->texture_name()),
            std::pair(std::string("milk"), std::string("corn")));
  // The sheet turns about the middle of its edge at y = h, while a row of goods grows about its
  // own centre.
  EXPECT_EQ(sheet.transform().anchor, (screen_point{sheet.rect().w / 2, sheet.rect().h}));
  EXPECT_EQ(milk.transform().anchor, (screen_point{milk.rect().w / 2, milk.rect().h / 2}));

  const auto rotation = [&] { return sheet.transform().rotation; };
  // Keys are pairs of seconds and value. Milk fades in from 0 to 0.1 s and corn from 0.1 to 0.2 s,
  // so each row starts when the one before it is opaque. Milk also overshoots to 1.2 at 0.2 s
  // before it settles at 1.
  EXPECT_TRUE(follow_keys(game, 0.9s,
                          {{rotation, {{0, 0}, {0.1, 6}, {0.3, -6}, {0.4, 0}, {0.5, 3}, {0.7, -3}, {0.8, 0}}},
                           {[&] { return milk.transform().scale; }, {{0, 0}, {0.2, 1.2}, {0.25, 1}}},
                           {[&] { return milk.transform().alpha; }, {{0, 0}, {0.1, 1}}},
                           {[&] { return corn.transform().alpha; }, {{0.1, 0}, {0.2, 1}}}}));
}

TEST_P(orders_board, sends_through_the_last_crop_warning_and_the_buy_box) {
  const int id = place(0, {{"wheat", 25}, {"milk", 18}, {"axe", 6}});
  // Exactly the price of what is missing: the order wants 18 milk and 6 axes, 3 and 1 more than in
  // stock, and the journal below books 6 for the milk and 5 for the axe, 6 + 5 = 11.
  game.set_count("gold", 11);
  open_and_select(0);
  game.tap("send_btn");
  EXPECT_FALSE(game.shown("ui_orders"));
  // The crop warning comes before the buy box, and the board is hidden behind both. message_box()
  // joins title, text, both buttons and the listed goods, with "-" for a button that is absent.
  EXPECT_EQ(message_box(),
            "Careful! | This is the last of your crop, and none is growing. Continue? | Yes | No | wheat=25");
  game.tap("btn1");
  EXPECT_EQ(message_box(),
            "Not enough goods! | Buy what is missing for bucks? | Buy them for  | - | milk=3 axe=1");
  EXPECT_EQ(game.caption("btn1_big_text"), "11");
  EXPECT_TRUE(game.shown("btn1_bucks") && game.shown("ui_message_box/close_button"));
  game.tap("btn1");
  game.settle();

  EXPECT_EQ(game.open_dialog_count(), 0);
  EXPECT_TRUE(book().find(id)->started);
  // Bought goods go straight into the order with the stock, so nothing is left over, and the gold
  // is used up to the last piece.
  for (const auto* spent : {"gold", "wheat", "milk", "axe"}) EXPECT_EQ(game.count(spent), 0) << spent;
  EXPECT_EQ(journal().statistics.count("buy_for_gold order_board axe=5 milk=6"), 1);
  EXPECT_EQ(journal().sounds.count("carriage_start"), 1);
}

TEST_P(orders_board, a_cancelled_order_is_replaced_when_its_timer_has_run_out) {
  book().cancel_delay = 4s;
  const int id = book().id_in(4);
  open_and_select(4);
  game.tap("cancel_btn");
  // A second tap right after the first must not cancel again: the link counts one cancel_order in
  // the end.
  game.tap("cancel_btn");
  EXPECT_EQ(game.caption("ui_message_box/text"), "This order is cancelled now");
  game.tap("btn1");
  game.run_for(1.5s);
  EXPECT_EQ(link().sent.count("cancel_order"), 1);
  // With more than 2 but no more than 3 of the 4 s left, the caption rounds up to 3. The bar
  // agrees with the caption: (4 - 3) / 4 is 25 percent.
  EXPECT_EQ(game.caption("timer_lbl"), "3 s");
  EXPECT_EQ(game.find("time_left").as<progress_bar>()->pos(), 25);
  EXPECT_FALSE(game.shown("cancel_btn") || game.shown("contract_cell_4/order_sheet"));
  game.picture("ui_orders_cancelled");

  game.run_for(3s);
  EXPECT_FALSE(game.shown("status_lbl") || game.shown("progress_bg"));
  game.run_until([&] { return book().id_in(4) != id; }, "the new order");
  // The new sheet shrinks from double size to 1 within 1.2 s, so the scale has to be read while
  // that is still going on.
  game.run_for(0.5s);
  EXPECT_GT(game.at("contract_cell_4/order_sheet").transform().scale, 1);
  EXPECT_EQ(game.caption("status_lbl"), book().find(book().id_in(4))->name.english);
  EXPECT_TRUE(game.shown("send_btn") && game.shown("contract_cell_4/coin_count"));
  EXPECT_EQ(game.count("gold"), 150);
}

// Each part of the sheet moves with the others, so a moment of the animation is read from one part's opacity.
TEST_P(orders_board, a_discarded_sheet_drops_off_and_a_new_one_is_pinned_up) {
  const double offset = game.is_tablet() ? 2 : 1;  // A tablet's offsets are twice a phone's.
  const auto part = [&](std::string_view tag) -> widget_transform& {
    return game.at(concat("contract_cell_4/", tag)).transform();
  };
  book().cancel_delay = 4s;
  open_and_select(4);
  // Outlasts the wiggle that the selection started, so only the drop-off moves the parts from here
  // on.
  game.run_for(1.3s);
  game.tap("cancel_btn");
  game.run_until([&] { return part("order_sheet").alpha < 0.8; }, "the sheet to fade");
  // The opacity falls evenly from 1 to 0 in 1.2 s, which turns it into a clock: 0.8 means 1.2 *
  // 0.2 = 0.24 s since the start.
  const double dropped = 1.2 * (1 - part("order_sheet").alpha);
  EXPECT_NEAR(part("order_sheet").translate.y, -50 * offset * dropped / 1.2, 1e-6);
  // Holds only between 0.2 and 0.4 s, when the icons return from their farthest point to rest. At
  // 0.24 s on a phone that is -5 * 0.16 / 0.2 = -4. Waiting for a much lower opacity above would
  // leave this stretch.
  const double bob = -5 * offset * (0.4 - dropped) / 0.2;
  for (const char* bobbing : {"order_scrap_icon", "pushpin_icon"}) {
    EXPECT_EQ(part(bobbing).translate.x, 0) << bobbing;
    EXPECT_NEAR(part(bobbing).translate.y, bob, 1e-6) << bobbing;
  }
  EXPECT_EQ(part("order_scrap_icon").alpha, 1);
  EXPECT_TRUE(game.shown("contract_cell_4/clock_icon") && game.shown("contract_cell_4/order_scrap_icon"));
  const double alpha = part("order_sheet").alpha;
  // One step is 0.02 s of game time, so the opacity drops by 0.02 / 1.2.
  game.step();
  EXPECT_NEAR(alpha - part("order_sheet").alpha, 0.02 / 1.2, 1e-6);
  game.run_for(1s);
  EXPECT_FALSE(game.shown("contract_cell_4/order_sheet"));

  // The low opacity has to be seen first. The pin of the old sheet is opaque, so the next wait for
  // more than 0.5 could otherwise end before the new sheet has begun.
  game.run_until(
      [&] { return game.find("contract_cell_4/pushpin_icon") && part("pushpin_icon").alpha < 0.3; },
      "the new sheet");
  game.run_until([&] { return part("pushpin_icon").alpha > 0.5; }, "the new sheet to come halfway");
  // The pin's opacity now rises from 0 to 1 in 1.2 s and serves as the clock. At 0.5 the time is
  // 0.6 s, the scale 2 - 0.5 = 1.5, and on a phone the pin is still (-5, 17.5) away from its
  // place.
  const double time = 1.2 * part("pushpin_icon").alpha;
  const double grown = 2 - time / 1.2;
  EXPECT_NEAR(part("pushpin_icon").scale, grown, 1e-6);
  EXPECT_NEAR(part("pushpin_icon").translate.x, -10 * offset * (1 - time / 1.2), 1e-6);
  EXPECT_NEAR(part("pushpin_icon").translate.y, 35 * offset * (1 - time / 1.2), 1e-6);
  EXPECT_NEAR(part("order_sheet").scale, grown, 1e-6);
  EXPECT_NEAR(part("order_sheet").alpha, time / 1.2, 1e-6);
  EXPECT_EQ(part("order_sheet").translate, (screen_point{0, 0}));
  EXPECT_NEAR(part("order_scrap_icon").alpha, 1 - time / 1.2, 1e-6);
  EXPECT_TRUE(game.shown("contract_cell_4/coin_count") && game.shown("contract_cell_4/star_icon"));
  EXPECT_FALSE(game.shown("contract_cell_4/clock_on_sheet_icon"));
  // At least 0.6 s have passed, so 0.7 s more go beyond the 1.2 s, and each part must have landed
  // on its exact final value.
  game.run_for(0.7s);
  EXPECT_FALSE(game.shown("contract_cell_4/order_scrap_icon"));
  EXPECT_EQ(std::pair(part("pushpin_icon").scale, part("order_sheet").alpha), std::pair(1.0, 1.0));
}

TEST_P(orders_board, gold_ends_a_cancel_timer_and_is_charged_once) {
  const int id = book().id_in(2);
  // One less than the price of 2, so the first tap leads to the box about missing gold and the
  // timer keeps running.
  game.set_count("gold", 1);
  open_and_select(2);
  game.tap("cancel_btn");
  game.settle();
  EXPECT_EQ(game.caption("donate_count_lbl"), "2");
  game.tap("speedup_button_touch");
  game.tap("ui_not_enough_gold/ok_button");

  game.set_count("gold", 2);
  game.tap("speedup_button_touch");
  // Nothing settles between the two taps, so the second comes while the first is still being
  // handled. The gold covers one charge only.
  game.tap("speedup_button_touch");
  game.settle();
  EXPECT_EQ(game.count("gold"), 0);
  EXPECT_NE(book().id_in(2), id);
  EXPECT_TRUE(game.shown("send_btn"));
}

TEST_F(orders_board_edges, a_delivery_blocks_sending_and_is_followed_by_a_pending_order) {
  open_and_select(0);
  game.tap("send_btn");
  open_and_select(0);
  EXPECT_EQ(game.caption("recommend"), "The wagon is delivering this order.");
  // The wagon serves one order at a time: while slot 0 is on its way, sending is disabled for
  // another selected order too.
  select(1);
  EXPECT_TRUE(game.at("send_btn").disabled());

  game.run_until([&] { return book().is_delivered(); }, "the delivery");
  game.run_for(2s);
  EXPECT_EQ(game.caption("recommend"), "The customer is still writing this order.");
  EXPECT_TRUE(game.shown("contract_cell_0/clock_on_sheet_icon"));
  EXPECT_FALSE(game.shown("contract_cell_0/coin_count"));
  EXPECT_EQ(game.texture("contract_cell_0/order_sheet"), "ui_order_sheet_selected");
  EXPECT_EQ(game.texture("contract_cell_1/order_sheet"), "ui_order_sheet");
  game.picture("ui_orders_pending");

  // The board looks again every 3 s.
  game.run_until([&] { return !book().is_pending(book().id_in(0)); }, "the order to be written");
  const milliseconds written = game.server().now();
  game.run_until([&] { return game.shown("contract_cell_0/coin_count"); }, "the full sheet");
  // Up to 3 s until the next look, plus 40 ms, which is two steps of 0.02 s.
  EXPECT_LE(game.server().now() - written, 3040ms);
  // Long enough for two more looks of the board, which must leave the sheet and the selection as
  // they are.
  game.run_for(6.2s);
  EXPECT_TRUE(game.shown("contract_cell_0/coin_count") && game.shown("materials_tbl"));
  EXPECT_TRUE(game.at("send_btn").disabled());
  EXPECT_FALSE(game.at("cancel_btn").disabled());
}

TEST_F(orders_board_edges, an_order_of_a_higher_level_or_an_unknown_item_cannot_be_used) {
  place(0, {{"pie", 1}});
  // Placed by raw type number, as 999 has no item name. The board treats it like goods of a higher
  // level and logs an error, which is collected at the end.
  book().place(1, {.goods = {{999, 1}}});
  game.run_for(0.1s);
  game.tap_object("orders_board");
  for (const int slot : {0, 1}) {
    select(slot);
    EXPECT_EQ(game.caption("recommend"), "This order wants goods of a higher level.");
    EXPECT_TRUE(game.shown(concat("contract_cell_", slot, "/order_scrap_icon")));
    EXPECT_TRUE(game.at("send_btn").disabled() && game.at("cancel_btn").disabled());
  }
  EXPECT_TRUE(game.take_error("not found object info for type 999"));
}

TEST_F(orders_board_edges, a_refresh_drops_a_selection_beyond_the_number_of_sheets) {
  game.tap_object("orders_board");
  book().cancel_delay = 0s;
  for (const int slot : {0, 1, 2, 4, 6, 7}) book().cancel(book().id_in(slot));
  // Slots 3 and 5 both still hold their orders. What counts is the slot number against the number
  // of sheets left after six cancellations, so the selection of 3 survives the refresh and that of
  // 5 is dropped.
  for (const auto [slot, kept] : {std::pair(3, true), std::pair(5, false)}) {
    select(slot);
    game.server().changed();
    game.step();
    EXPECT_EQ(game.shown("status_lbl"), kept);
  }
}

TEST_F(orders_board_edges, the_board_comes_back_when_the_purchase_fails_or_the_order_is_gone) {
  place(0, {{"milk", 16}});
  open_and_select(0);
  // The order lacks one milk, so sending opens the buy box, and the refused command is the
  // purchase itself. The board has to return with the order unsent.
  link().refuse_next("brek_create_items_command");
  game.tap("send_btn");
  game.tap("btn1");
  game.settle();
  EXPECT_TRUE(game.shown("ui_orders"));

  // First behind the buy box, then behind the last-crop box.
  for (int box = 0; box < 2; ++box) {
    game.tap("send_btn");
    // Replaces the order while the box for the old one is open. The wheat order placed in the
    // first round is the one that brings up the last-crop box in the second.
    place(0, {{"wheat", 25}});
    game.tap("btn1");
    game.settle();
    EXPECT_TRUE(game.shown("ui_orders"));
  }
  EXPECT_EQ(game.count("gold"), 150);
  EXPECT_FALSE(book().is_wagon_loaded());
}

// An order cancelled elsewhere, before the board has been redrawn.
TEST_F(orders_board_edges, a_cancel_refusal_names_the_order_and_why) {
  open_and_select(0);
  const int id = book().id_in(0);
  // Goes straight to the book, so the board still offers the cancel button for an order that is
  // already gone. The refusal comes without a cancel_order being sent.
  ASSERT_TRUE(book().cancel(id));
  game.tap("cancel_btn");
  EXPECT_EQ(message_box(), concat("Order no. ", id, " is already discarded. | Order no. ", id,
                                  " is already discarded. | Ok | - |"));
  game.tap("btn1");
  EXPECT_EQ(link().sent.count("cancel_order"), 0);
}

// The server has taken the cancellation, but its answer is lost on the way: the board shows the cancel timer,
// and no answer comes to play the drop-off later.
TEST_F(orders_board_edges, a_cancellation_whose_answer_is_lost_is_shown_without_its_animation) {
  book().cancel_delay = 4s;
  open_and_select(4);
  game.tap("cancel_btn");
  // The link may be cut only once the book shows the cancellation. Any earlier and the command
  // itself could be lost instead of its answer.
  game.run_until([&] { return book().cancel_time_left(book().id_in(4)) > 0ms; }, "the cancellation");
  link().disconnect();
  // At 0.2 s the drop-off would have the scrap icon at its farthest point, so a translation of 0
  // shows that no animation is playing.
  game.run_for(0.2s);
  EXPECT_TRUE(game.shown("contract_cell_4/order_scrap_icon") && game.shown("progress_bg"));
  EXPECT_EQ(game.at("contract_cell_4/order_scrap_icon").transform().translate, (screen_point{0, 0}));
}

TEST_F(orders_board_edges, answers_after_the_close_do_nothing) {
  book().cancel_delay = 1s;
  const int id = book().id_in(0);
  open_and_select(0);
  game.tap("cancel_btn");
  // Closes the board while the cancellation is still under way, so its answer and the end of the 1
  // s timer both find no dialog to update.
  game.tap("ui_orders/close_button");
  game.run_for(1.5s);

  // The timer has run out and the new order has not come yet, so the slot opens without a sheet.
  game.tap_object("orders_board");
  EXPECT_FALSE(game.find("contract_cell_0/order_sheet"));
  game.tap("ui_orders/close_button");
  game.run_for(1s);
  EXPECT_NE(book().id_in(0), id);
  EXPECT_EQ(game.open_dialog_count(), 0);
}

TEST_F(first_order, comes_with_its_quest_and_can_be_met_from_stock) {
  game.tap_object("orders_board");
  EXPECT_EQ(game.caption("recommend_no_orders"), "Orders start at level 3.");
  EXPECT_FALSE(game.shown("send_btn_bg") || find_actor(game, "wagon_1"));
  game.picture("ui_orders_empty");
  game.tap("ui_orders/close_button");

  activate_quest(10046);
  game.tap_object("orders_board");
  // With the quest active but the wagon not yet there, a tap on the board brings up this message
  // in place of the dialog.
  EXPECT_EQ(game.caption("ui_message_box/text"), "Дождитесь повозку");
  game.tap("btn1");
  EXPECT_EQ(game.open_dialog_count(), 0);

  wait_for_wagon();
  tap_actor(game, "wagon_1");
  // Each selection is reported here, even that of the sheet already selected, hence two events.
  select(0);
  select(0);
  EXPECT_EQ(events("orders_board:select_order"), 2);
  game.tap("cancel_btn");
  EXPECT_TRUE(game.shown("tooltip"));
  game.tap("ui_orders/close_button");

  game.engine().board_orders().set_in_tutor(true);
  game.tap("send_btn");
  EXPECT_EQ(game.open_dialog_count(), 0);
  wait_for_wagon();
  EXPECT_TRUE(actor(game, "wagon_1").is_model_visible("click_fx"));
  EXPECT_EQ(game.count("gold"), 30);
}

TEST_F(first_order, an_empty_board_says_from_which_level_on_orders_come) {
  for (const auto& [level, text] : {std::pair(2, "Orders start at level 3."),
                                    std::pair(3, "There are no orders right now. Come back later!")}) {
    game.server().home().level = level;
    // The changed level has to reach the game before the board is opened, since the text is chosen
    // by it: level 2 is told when orders start, level 3 that there are none now.
    game.server().changed();
    game.step();
    game.tap_object("orders_board");
    EXPECT_EQ(game.caption("recommend_no_orders"), text) << "level " << level;
    EXPECT_TRUE(game.shown("recommend_no_orders_bg"));
    EXPECT_FALSE(game.shown("middle_tbl") || game.shown("recommend") || game.shown("send_btn_bg") ||
                 game.shown("cancel_btn_bg"));
    game.tap("ui_orders/close_button");
  }
}

TEST_F(orders_board_edges, stays_shut_during_the_friends_lesson) {
  activate_quest(10053);
  game.tap_object("orders_board");
  EXPECT_EQ(game.open_dialog_count(), 0);
  EXPECT_EQ(events("orders_board:board_order_show_event"), 0);
}

TEST_F(first_order, the_in_process_view_of_an_empty_board_only_says_so) {
  game.get<standin::engine_dialogs>().open("orders_in_process_dialog");
  EXPECT_EQ(game.caption("recommend"), "На данный момент заказов нет.");
  EXPECT_FALSE(game.shown("form_coin_icon") || game.shown("materials_tbl") || game.shown("status_lbl"));
  game.picture("orders_in_process_dialog_empty");
}

TEST_P(orders_board, the_in_process_view_halves_the_coins_and_closes_with_the_delivery) {
  place(1, {{"sour_cream", 1}});
  book().start(book().id_in(0));
  book().cancel(book().id_in(2));
  game.get<standin::engine_dialogs>().open("orders_in_process_dialog");
  // Counted before the refresh and compared after it, so a redraw that adds widgets instead of
  // reusing them is noticed.
  const auto widgets = standin::node_of(game.at("ui_orders")).children().size();
  game.server().changed();
  game.run_for(0.2s);
  EXPECT_EQ(standin::node_of(game.at("ui_orders")).children().size(), widgets);
  EXPECT_TRUE(game.shown("contract_cell_0/clock_icon"));
  EXPECT_FALSE(game.shown("contract_cell_0/coin_count") || game.find("contract_cell_2/order_sheet"));
  // This view shows half the coins of an order. The stars stay whole, and are compared below with
  // the full reward from the book.
  EXPECT_EQ(game.caption("contract_cell_1/coin_count"), "13");
  EXPECT_EQ(game.caption("timer_lbl"), "0:12");
  // Dividing by 1.0s gives the seconds as a double. The bar measures them against 30 s and adds 3:
  // with 12 s left it stands at 18 / 30 * 100 + 3 = 63.
  const double left = book().delivery_time_left() / 1.0s;
  EXPECT_DOUBLE_EQ(game.find("time_left").as<progress_bar>()->pos(), (30 - left) / 30 * 100 + 3);
  EXPECT_EQ(game.caption("recommend") + " | " + game.caption("status_lbl"),
            "Этот заказ выполняется, подождите | Будь на связи");
  EXPECT_EQ(game.caption("contract_cell_1/star_count"),
            to_text(book().rewards_for(book().find(book().id_in(1))->goods).exp));
  EXPECT_TRUE(game.shown("contract_cell_1/check_btn") && game.shown("contract_cell_1/star_icon"));
  EXPECT_FALSE(game.shown("contract_cell_0/check_btn") || game.shown("contract_cell_0/star_count"));
  const std::string suffix = game.is_tablet() ? "_ipad" : "";

  select(0);
  EXPECT_TRUE(game.shown("recommend"));
  EXPECT_EQ(game.texture("contract_cell_0"), "ui_orders_booking_selected" + suffix);
  select(1);
  EXPECT_EQ(game.caption("form_coins_count"), "13");
  EXPECT_EQ(game.caption("form_stars_count"), game.caption("contract_cell_1/star_count"));
  EXPECT_EQ(game.texture("materials_tbl/material_icon"), "sour_cream");
  EXPECT_EQ(game.texture("contract_cell_1"), "ui_orders_booking_selected" + suffix);
  EXPECT_EQ(game.texture("contract_cell_0"),
            game.is_tablet() ? "ui_orders_booking_ipad" : "ui_orders_booking");
  game.run_for(1s);
  game.picture("orders_in_process_dialog");

  // Together with the 1 s and 0.2 s above this makes 12.2 s, past the 12 s the timer showed, and
  // the view closes without a tap.
  game.run_for(11s);
  EXPECT_EQ(game.open_dialog_count(), 0);
}

}  // namespace
}  // namespace brek::test
