/*
 * Tests the message box on both devices: which parts appear for given parameters, where they lie
 * and when the callbacks run. Boxes are opened through open_message_box or through the show
 * functions, of which show_message_box_ext ignores some of its parameters. Sizes are written for
 * the phone and multiplied by `unit()`, while the gaps between two wide buttons are the same on
 * both devices.
 */
#include <cmath>

#include "core/ui_message_box.h"
#include "standin/windows/node.h"
#include "support/game_test.h"

namespace brek::test {
namespace {

// Adds 15 characters a time, with spaces at which the text can wrap; a count of zero gives an
// empty text.
std::string words(int count) {
  std::string text;
  while (count-- > 0) text += "Howdy partner. ";
  return text;
}

class message_box : public device_test {
 protected:
  // Positions count from the parent's corner, so a centred part has its centre at half the
  // parent's size.
  rectangle rect(std::string_view tag) { return game.at(tag).rect(); }
  double unit() const { return game.is_tablet() ? 1.8 : 1; }

  ui_utils ui{game.engine()};
};
ON_BOTH_DEVICES(message_box);

TEST_P(message_box, plain_text_has_one_red_centred_button_that_closes_it) {
  // A lone text serves as the title as well.
  ui.show_message_box("Howdy");
  EXPECT_EQ(game.caption("title") + "|" + game.caption("text") + "|" + game.caption("btn1_text"),
            "Howdy|Howdy|Ok");
  EXPECT_TRUE(game.shown("btn1_image_red"));
  EXPECT_FALSE(game.shown("btn2") || game.shown("close_button") || game.shown("message_box_spinboard"));
  EXPECT_NEAR(rect("btn1").center().x, rect("ui_message_box").w / 2, 0.01);
  EXPECT_NEAR(rect("text").center().y, rect("text_area").h / 2, 0.01);

  game.tap("btn1");
  EXPECT_EQ(game.open_dialog_count(), 0);
  EXPECT_EQ(journal().sounds.count("button_click"), 1);
}

TEST_P(message_box, each_button_runs_its_callback_while_the_box_is_open) {
  for (const std::string button : {"btn1", "btn2", "close_button"}) {
    std::string ran;
    const auto note = [&](std::string name) {
      // The name is copied, since the callback outlives this call. A "?" in the result means that
      // the box had closed before its callback ran.
      return [&, name] { ran += game.shown("ui_message_box") ? name : "?"; };
    };
    ui.open_message_box({.btn2_text = "No",
                         .with_close = true,
                         .btn1_callback = note("btn1"),
                         .btn2_callback = note("btn2"),
                         .close_button_callback = note("close_button")});
    game.tap(button);
    EXPECT_EQ(ran, button);
    EXPECT_EQ(game.open_dialog_count(), 0);
  }
}

TEST_P(message_box, the_toolkit_passes_on_the_texts_the_ok_types_and_the_first_callback_only) {
  std::string ran;
  // The close button, the goods and the second callback are handed over but must have no effect:
  // the tap on btn2 below leaves `ran` empty.
  ui.show_message_box_ext({.dlg_title = "Sure?",
                           .dlg_text = "Sell it all",
                           .btn1_text = "Sell",
                           .btn2_text = "Keep",
                           .btn1_ok_type = true,
                           .btn2_ok_type = true,
                           .with_close = true,
                           .items_list_image = {"corn"},
                           .items_list_text = {"1"},
                           .btn1_callback = [&] { ran += "btn1 "; },
                           .btn2_callback = [&] { ran += "btn2 "; }});
  EXPECT_EQ(game.caption("title") + "|" + game.caption("text") + "|" + game.caption("btn1_text") + "|" +
                game.caption("btn2_text"),
            "Sure?|Sell it all|Sell|Keep");
  EXPECT_TRUE(game.shown("btn1_image_green") && game.shown("btn2_image_green"));
  EXPECT_FALSE(game.shown("close_button") || game.shown("message_box_spinboard"));
  game.tap("btn2");
  EXPECT_EQ(ran, "");

  // Without the ok type the same button turns red.
  ui.show_message_box_ext(
      {.dlg_text = "Sell it all", .btn1_text = "Sell", .btn1_callback = [&] { ran += "btn1 "; }});
  EXPECT_TRUE(game.shown("btn1_image_red"));
  game.tap("btn1");
  EXPECT_EQ(ran, "btn1 ");
}

TEST_P(message_box, a_replaced_hook_gets_no_sound_and_no_close) {
  // The hook takes the place of the usual handling, so the callback would fail the test. The
  // inactive button proves that the hook did run and that the box is still there.
  ui.open_message_box({.btn1_callback = [] { FAIL(); },
                       .on_btn1_action = [](ui_message_box& box) { box.m_btn1().set_active(false); }});
  game.tap("btn1");
  EXPECT_FALSE(game.at("btn1").active());
  EXPECT_TRUE(journal().sounds.lines().empty());
}

TEST_P(message_box, two_long_captions_share_the_body_with_equal_gaps) {
  ui.show_message_box_ext({.dlg_title = "",
                           .dlg_text = "Shall we?",
                           .btn1_text = "Yes, by all means, go",
                           .btn2_text = "No, some other day",
                           .btn1_ok_type = true});
  EXPECT_FALSE(game.shown("title") || game.shown("separator"));
  // An empty title hides its separator too. The text area then starts at 16 + 33.8 = 49.8 on the
  // phone and at 89.64 on the tablet.
  EXPECT_NEAR(rect("text_area").x, (16 + 1.3 * 26) * unit(), 0.01);
  // The same 10 lies before, between and after the buttons, so together they fill the body but for
  // 30.
  EXPECT_NEAR(rect("btn1").x, 10, 0.01);
  EXPECT_NEAR(rect("btn2").x - rect("btn1").right(), 10, 0.01);
  EXPECT_NEAR(rect("background").w - rect("btn2").right(), 10, 0.01);
  // The coloured picture is a part of its own and has to be stretched along with the button.
  EXPECT_EQ(rect("btn1_image_green"), rect("btn1"));
  EXPECT_TRUE(game.shown("btn2_image_red") && !game.shown("btn2_image_green"));
  game.picture("ui_message_box_two_buttons");
}

TEST_P(message_box, the_price_row_is_centred_and_its_label_fits_the_digits) {
  // The label is 14 units wide for one digit, 21 for two and 28 for three. 10 and 99 are the two
  // ends of the middle step, and 99 also covers a price without the bucks picture.
  for (const auto [price, factor] : {std::pair{9, 1.0}, {10, 1.5}, {99, 1.5}, {100, 2.0}}) {
    const bool with_bucks = price != 99;
    ui.open_message_box({.btn1_text = "Buy for ",
                         .btn1_is_big = true,
                         .btn1_with_bucks = with_bucks,
                         .btn1_big_text = std::to_string(price),
                         .btn1_big_text_value = price});
    EXPECT_NEAR(rect("btn1").w, 0.8 * rect("ui_message_box").w, 0.01);
    EXPECT_NEAR(rect("btn1_big_text").w, 14 * unit() * factor, 0.01);
    const double right = rect(with_bucks ? "btn1_bucks" : "btn1_big_text").right();
    // The row is centred when the space before its text equals the space after its last part,
    // whichever part that is.
    EXPECT_NEAR(rect("btn1_text").x, rect("btn1").w - right, 0.01);
    // Closes the box, so that the tags mean the new one in the next round.
    game.tap("btn1");
  }
}

TEST_P(message_box, a_long_strip_is_cut_to_the_body_and_stays_clear_of_a_grown_text) {
  ui.open_message_box({.dlg_title = "Goods",
                       .dlg_text = words(14),
                       .btn1_text = "Ok",
                       .items_list_image = {"corn", "milk", "egg", "axe", "bread", "pie"},
                       .items_list_text = {"1", "2", "3", "4", "5", "6"}});
  // Six cells are cut to 228 units, which is 410.4 on the tablet.
  EXPECT_NEAR(rect("message_box_spinboard").w, (280 - 52) * unit(), 0.01);
  EXPECT_NEAR(rect("message_box_spinboard").center().x, rect("ui_message_box").w / 2, 0.01);
  // Heights count upwards: the text begins where the strip ends, and ends where the separator
  // begins, so nothing overlaps.
  EXPECT_NEAR(rect("text_area").y, rect("message_box_spinboard").top(), 0.01);
  EXPECT_NEAR(rect("text_area").top(), rect("separator").y, 0.01);
  std::string strip;
  // The cut narrows only the view, so the strip must still hold all six cells in order.
  for (const auto& cell : standin::node_of(game.at("message_box_spinboard")).children())
    strip += cell->find_child("cell_image")->texture_name() + "=" +
             cell->find_child("cell_label")->caption() + " ";
  EXPECT_EQ(strip, "corn=1 milk=2 egg=3 axe=4 bread=5 pie=6 ");
  game.picture("ui_message_box_strip");
}

TEST_P(message_box, grows_until_the_text_fits_and_then_scrolls) {
  // The short text gives the size from which the growth below is measured.
  ui.show_message_box_ext({.dlg_title = "Fits", .dlg_text = words(1), .btn1_text = "Ok"});
  const rectangle fitting = rect("ui_message_box");
  game.tap("btn1");

  ui.show_message_box_ext({.dlg_title = "Fits", .dlg_text = words(12), .btn1_text = "Ok"});
  EXPECT_GT(rect("ui_message_box").w, 280 * unit());
  EXPECT_LE(rect("text").h, rect("text_area").h);
  // Both sides grow by a tenth at each step.
  const double steps = std::log(rect("ui_message_box").w / fitting.w) / std::log(1.1);
  EXPECT_NEAR(steps, std::round(steps), 1e-6);
  EXPECT_NEAR(rect("ui_message_box").h, fitting.h * std::pow(1.1, std::round(steps)), 1e-6);
  game.tap("btn1");

  ui.show_message_box_ext({.dlg_title = "Scrolls", .dlg_text = words(80), .btn1_text = "Ok"});
  // Growth stops short of two thirds of the desktop in both directions. The 1200 characters do not
  // fit by then, so the text starts at the top of its area.
  EXPECT_LT(rect("ui_message_box").w, rect("desktop").w * 2 / 3);
  EXPECT_LT(rect("ui_message_box").h, rect("desktop").h * 2 / 3);
  EXPECT_NEAR(rect("text").top(), rect("text_area").h, 0.01);
  const screen_point middle = game.reach("text_area");
  game.drag(middle, middle + screen_point{0, 30});
  // Dragging upwards by 30 brings the text up by as much.
  EXPECT_NEAR(rect("text").top(), rect("text_area").h + 30, 0.01);
  game.picture("ui_message_box_scrolling");
}

}  // namespace
}  // namespace brek::test
