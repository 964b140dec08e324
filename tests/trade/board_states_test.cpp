/*
 * Opens the orders board on phone and tablet and compares what it shows for each state of an order
 * with a table. The fixture puts the states into slots 0 to 6 of the server's book and steps a
 * frame so that the game takes them up. form() and sheet() then flatten the widgets into one
 * string, so a single comparison covers both the listed parts that are shown and those that are
 * not.
 */
#include <functional>

#include "engine/concat.h"
#include "trade/orders_fixture.h"

namespace brek::test {
namespace {

// One order in each state that the board tells apart, each in a slot of its own.
class board_states : public orders_fixture<device_test> {
 protected:
  // The values are the slots in the book and also the numbers in the contract_cell_ tags. The
  // constructor places nothing in available, cancelling and cancel_finished: these use the orders
  // that the book already holds there.
  static constexpr int available = 0, pending = 1, sent = 2, too_high = 3, cancelling = 4, short_of_goods = 5,
                       cancel_finished = 6;

  board_states() {
    place(short_of_goods, {{"milk", 16}}, "tailor");
    place(too_high, {{"pie", 1}}, "mine");
    place(sent, {{"milk", 1}}, "school");
    standin::board_order writing{.name = {"Late Ranch", "Ранчо"}, .customer = "ranch"};
    writing.goods.push_back({game.type_id("egg"), 1});
    // The order exists but becomes active only 60 s from now, which is what makes it pending. The
    // tests have to look at it before then.
    writing.active_from = game.server().now() + 60s;
    book().place(pending, std::move(writing));
    // The delay in force at the moment of the cancel counts. With 0 s the wait of cancel_finished
    // is over at once; with 90 s that of cancelling still runs when the tests look.
    book().cancel_delay = 0s;
    EXPECT_TRUE(book().cancel(book().id_in(cancel_finished)));
    book().cancel_delay = 90s;
    EXPECT_TRUE(book().cancel(book().id_in(cancelling)));
    game.server().changed();
    game.step();
  }

  // The tablet's pictures carry the suffix: "ui_order_sheet" becomes "ui_order_sheet_ipad" there
  // and stays as it is on the phone.
  std::string picture(std::string_view name) const { return concat(name, game.is_tablet() ? "_ipad" : ""); }
  // The slot must hold an order, as the result of find() is dereferenced unchecked.
  const standin::board_order& order_in(int slot) { return *book().find(book().id_in(slot)); }
  std::string customer_of(int slot) { return picture("order_from_" + order_in(slot).customer); }

  void send(int slot) {
    // A failed ASSERT leaves only this function; the calling test goes on and fails at its own
    // comparisons.
    ASSERT_TRUE(book().start(book().id_in(slot)));
    game.server().changed();
    game.step();
  }

  // A hidden label reads "-".
  std::string seen(std::string_view path) { return game.shown(path) ? game.caption(path) : "-"; }

  // The form's two texts, the parts of it that are shown, the buttons that work, and the customer's picture.
  std::string form() {
    // The fields are parted by bars, and an empty list leaves nothing between two of them: a form
    // without working buttons reads "middle_tbl | | " before the picture.
    std::string text =
        concat(seen("recommend"), " | ", seen("status_lbl"), " | ", seen("recommend_no_orders"), " |");
    for (const char* part : {"send_btn_bg", "cancel_btn_bg", "form_coins_count", "form_stars_count",
                             "form_coin_icon", "form_star_icon", "materials_tbl", "progress_bg", "time_left",
                             "timer_lbl", "speedup_button_touch", "middle_tbl", "recommend_no_orders_bg"}) {
      if (game.shown(part)) text += concat(" ", part);
    }
    text += " |";
    for (const char* button : {"send_btn", "cancel_btn"}) {
      widget& control = game.at(button);
      // The two flags must be opposites. Buttons are listed by whether they work and not by
      // whether they are shown, so before an order is selected both appear here although their
      // backgrounds are hidden.
      EXPECT_EQ(control.disabled(), !control.active()) << button;
      if (!control.disabled()) text += concat(" ", button);
    }
    return concat(text, " | ", game.shown("bg_contract_image") ? game.texture("bg_contract_image") : "-");
  }

  // The parts of a sheet that are shown, and its paper's picture.
  std::string sheet(int slot) {
    const std::string cell = concat("contract_cell_", slot);
    // Asks whether the sheet exists at all; a hidden one would still be described by its parts and
    // picture.
    if (!game.find(cell + "/order_sheet")) return "no sheet";
    std::string text;
    for (const char* part :
         {"order_sheet", "pushpin_icon", "order_scrap_icon", "order_sheet_name", "clock_icon",
          "clock_on_sheet_icon", "coin_icon", "coin_count", "star_icon", "star_count", "check_btn"}) {
      // Each name brings its own trailing space, so the picture's name can follow directly, as in
      // "order_sheet pushpin_icon ui_order_sheet".
      if (game.shown(concat(cell, "/", part))) text += concat(part, " ");
    }
    return text + game.texture(cell + "/order_sheet");
  }

  std::string pictures(int slot) {
    std::string text;
    // Reads the pictures of hidden parts as well, so a scrap or clock that is not on view is still
    // checked.
    for (const char* part :
         {"order_sheet", "pushpin_icon", "order_scrap_icon", "clock_icon", "clock_on_sheet_icon"})
      text += concat(text.empty() ? "" : " ", game.texture(concat("contract_cell_", slot, "/", part)));
    return text;
  }
};
ON_BOTH_DEVICES(board_states);

TEST_P(board_states, each_state_of_the_selected_order_has_its_texts_and_its_form) {
  const std::string buttons = " send_btn_bg cancel_btn_bg";
  const std::string goods = " form_coins_count form_stars_count form_coin_icon form_star_icon materials_tbl";
  const std::string progress = " progress_bg time_left timer_lbl speedup_button_touch";
  game.tap_object("orders_board");
  EXPECT_EQ(form(), "Pick an order from the board. | - | - | middle_tbl | send_btn cancel_btn | -");

  const struct {
    int slot;
    std::function<void()> before = [] {};
    std::string form;
  } cases[] = {
      {available,
       {},
       concat("- | ", order_in(available).name.english, " | - |", buttons, goods,
              " middle_tbl | send_btn cancel_btn | ", customer_of(available))},
      {short_of_goods,
       {},
       concat("- | Test Ranch | - |", buttons, goods, " middle_tbl | send_btn cancel_btn | ",
              picture("order_from_tailor"))},
      {pending,
       {},
       concat("The customer is still writing this order. | Late Ranch | - |", buttons, " middle_tbl | | ",
              picture("order_from_ranch"))},
      // The state line keeps the text of the order selected before.
      {too_high,
       {},
       concat("This order wants goods of a higher level. | Late Ranch | - |", buttons, " middle_tbl | | ",
              picture("order_from_mine"))},
      {cancelling,
       {},
       concat("This order was discarded. A new one is on its way. | Next order soon | - |", progress,
              " middle_tbl | | ", picture("bg_cancelled_contract_image"))},
      {sent, [&] { send(sent); },
       concat("The wagon is delivering this order. | Next order soon | - |", buttons, " middle_tbl | | ",
              picture("order_from_school"))},
      // While the wagon is away only a cancel works.
      {available,
       {},
       concat("- | ", order_in(available).name.english, " | - |", buttons, goods,
              " middle_tbl | cancel_btn | ", customer_of(available))},
  };
  // The cases share one game and depend on their order. The pending order leaves "Late Ranch" in
  // the state line for too_high, and cancelling leaves "Next order soon" for sent. Sending that
  // order takes the wagon away, so the available order, which had two working buttons in the first
  // case, has only the cancel button in the last.
  for (const auto& [slot, before, expected] : cases) {
    // A case written with {} holds an empty function, and calling that would throw
    // std::bad_function_call.
    if (before) before();
    select(slot);
    EXPECT_EQ(form(), expected) << "slot " << slot;
  }
}

TEST_P(board_states, each_state_of_an_order_has_its_sheet) {
  game.tap_object("orders_board");
  select(available);
  // Only the tablet writes the customer's name on the sheet.
  const std::string name = game.is_tablet() ? "order_sheet_name " : "";
  const std::string rewards = "coin_icon coin_count star_icon star_count ";
  // The look of a sheet that cannot be used: the scrap takes the place of order_sheet, the rewards
  // are gone and both clocks show. A too high order and a cancelled one look the same here; only
  // the form tells them apart.
  const std::string spent = concat("pushpin_icon order_scrap_icon ", name, "clock_icon clock_on_sheet_icon ");
  const struct {
    int slot;
    std::string sheet;
  } cases[] = {
      {available,
       concat("order_sheet pushpin_icon ", name, rewards, "check_btn ", picture("ui_order_sheet_selected"))},
      {short_of_goods, concat("order_sheet pushpin_icon ", name, rewards, picture("ui_order_sheet"))},
      // The clock stands on the paper while the customer writes the order.
      {pending, concat("order_sheet pushpin_icon clock_on_sheet_icon ", picture("ui_order_sheet"))},
      {too_high, spent + picture("ui_order_sheet")},
      {cancelling, spent + picture("ui_order_sheet")},
      {cancel_finished, "no sheet"},
  };
  for (const auto& [slot, expected] : cases) EXPECT_EQ(sheet(slot), expected) << "slot " << slot;
  if (game.is_tablet()) EXPECT_EQ(game.caption("contract_cell_5/order_sheet_name"), "Test Ranch");
  // The expected rewards are worked out by the server's book from the same goods, so no amounts
  // are fixed here. The star count shows the experience.
  const order_rewards paid = book().rewards_for(order_in(short_of_goods).goods);
  EXPECT_EQ(game.caption("contract_cell_5/coin_count") + " " + game.caption("contract_cell_5/star_count"),
            concat(paid.coins, " ", paid.exp));

  // Every picture of the selected sheet is the selected one.
  for (const auto& [slot, suffix] : {std::pair(available, "_selected"), std::pair(pending, "")}) {
    // The device's suffix comes after that of the selection, as in "ui_order_sheet_selected_ipad".
    // The last two names are equal because both clocks use the same picture.
    EXPECT_EQ(pictures(slot), concat(picture(concat("ui_order_sheet", suffix)), " ",
                                     picture(concat("ui_order_pushpin", suffix)), " ",
                                     picture(concat("ui_order_scrap", suffix)), " ",
                                     picture(concat("ui_orders_icons_time", suffix)), " ",
                                     picture(concat("ui_orders_icons_time", suffix))))
        << "slot " << slot;
  }

  // Sending does not end the selection: the sheet turns into a spent one but keeps the selected
  // picture.
  send(available);
  EXPECT_EQ(sheet(available), spent + picture("ui_order_sheet_selected"));
}

}  // namespace
}  // namespace brek::test
