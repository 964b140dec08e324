/*
 * Exercises the small helpers that the dialogs are built from: text formatting, table printing,
 * widget access by tag, animation, press feedback, reward holds and server commands. The two text
 * tests run without a game; the others share a fixture that puts ui_utils on the engine of a
 * running one. Time passes there when a test runs the game for a span or a step, so each check
 * looks at a known moment. Expected failures are read back from the game's error log by their
 * text.
 */
#include "core/generic_animators.h"
#include "core/print_table.h"
#include "core/reward_hold.h"
#include "core/server_commands.h"
#include "core/set_scale_on_press.h"
#include "core/text.h"
#include "core/ui_utils.h"
#include "core/widget_part.h"
#include "engine/list_view.h"
#include "standin/log_book.h"
#include "standin/scene/farm_view.h"
#include "standin/windows/screen.h"
#include "support/game_test.h"
#include "support/recording_canvas.h"
#include "support/test_dialog.h"

namespace brek::test {
namespace {

// The game belongs to the base class and is built first, so its engine exists when ui is made from
// it.
class toolkit : public game_test {
 protected:
  ui_utils ui{game.engine()};
};

TEST(format_text, fills_in_order_and_never_reads_inserted_text) {
  // The first argument itself holds %d and %s. If inserted text were scanned again, the 5 would
  // land inside it; instead it fills the format's own %d, and %% becomes a single percent sign.
  EXPECT_EQ(format_text("%s has %d%%", "%d %s", 5), "%d %s has 5%");
  EXPECT_EQ(format_text("plain", 1), "plain");
  // Whatever has no meaning or no argument left stays as written: %n uses up nothing, so the 1
  // goes to %d, and %s and the closing % remain.
  EXPECT_EQ(format_text("%n %d %s %", 1), "%n 1 %s %");
  // The replacement contains the word searched for, so the search must go on behind the inserted
  // text; starting over would never end.
  EXPECT_EQ(replace_all("count of count", "count", "recount"), "recount of recount");
}

TEST(print_table, puts_each_value_one_level_below_its_key) {
  standin::log_book log;
  // Indentation begins at two spaces and grows by two a level: corn has two, price four and its
  // value 5 six. A bare value is printed at the first level.
  print_table(log, std::map<std::string, std::map<std::string, int>>{{"corn", {{"count", 3}, {"price", 5}}}});
  print_table(log, "plain");
  EXPECT_EQ(log.printed.lines(),
            (std::deque<std::string>{"  corn", "    count", "      3", "    price", "      5", "  plain"}));
}

TEST_F(toolkit, durations) {
  // At most two units are shown, and a smaller unit that is zero leaves a trailing space. Hours
  // run up to 48; beyond that days take over, so 176400 s, or 49 hours, reads "2 d 1 h " and the
  // odd minute of 180060 s is dropped.
  const std::pair<int, std::string_view> cases[] = {{-5, ""},
                                                    {0, ""},
                                                    {59, "59 s"},
                                                    {60, "1 m "},
                                                    {61, "1 m 1 s"},
                                                    {3599, "59 m 59 s"},
                                                    {3600, "1 h "},
                                                    {3661, "1 h 1 m "},
                                                    {172800, "48 h "},
                                                    {176400, "2 d 1 h "},
                                                    {180060, "2 d 2 h "}};
  for (const auto& [time, text] : cases) EXPECT_EQ(ui.str_time(whole_seconds(time)), text) << time << " s";
  // With the second argument set, a zero is written out, both for an empty time and for the
  // seconds of a full minute.
  EXPECT_EQ(ui.str_time(0s, true), "0 s");
  EXPECT_EQ(ui.str_time(60s, true), "1 m 0 s");
}

TEST_F(toolkit, setters_find_by_tag_and_a_missing_widget_is_logged_and_the_others_are_still_set) {
  const auto box = ui.open_message_box({});
  // The missing tag stands first on purpose: the title can only get its caption if the setter goes
  // on after the failure.
  ui.setup_properties(box, {{.tag = "nothing", .visible = true}, {.tag = "title", .caption = "Set"}});
  EXPECT_EQ(ui.get_prop("title", prop::caption, box), "Set");
  ui.enable("btn1", false, box);
  ui.activate("btn1", false, box);
  EXPECT_TRUE(game.at("btn1").disabled());
  EXPECT_FALSE(game.at("btn1").active());
  EXPECT_TRUE(game.take_error("not found nothing"));
  EXPECT_FALSE(ui.find_el("title", nullptr));
  EXPECT_TRUE(game.take_error("no parent for titlefound"));
}

// Builds a real layout and then asks it for a part.
class asking_dialog : public script_dialog {
 public:
  asking_dialog(dialog_context context, std::function<void(widget&)> ask)
      : script_dialog(context), ask_(std::move(ask)) {}

  void on_init_dialog() override {
    // The layout has to be loaded before the question, since the parts are looked up among the
    // widgets of dialog_.
    load_layout("ui_message_box");
    ask_(dialog_);
  }

 private:
  std::function<void(widget&)> ask_;
};

TEST_F(toolkit, a_part_that_is_not_there_names_itself_and_its_dialog_and_the_dialog_closes) {
  // The two ways a lookup fails: no widget has the name, or the widget is there but is not of the
  // requested class.
  const std::pair<std::function<void(widget&)>, std::string_view> cases[] = {
      {[](widget& dialog) { part(dialog, "price_tag"); }, "ui_message_box has no widget \"price_tag\""},
      {[](widget& dialog) { part<list_view>(dialog, "close_button"); },
       "the widget \"close_button\" of desktop/ui_message_box is of another kind"}};
  for (const auto& [ask, error] : cases) {
    SCOPED_TRACE(error);
    open_test_dialog<asking_dialog>(game, ui, ask);
    game.step();
    EXPECT_TRUE(game.take_error(error));
    EXPECT_EQ(game.open_dialog_count(), 0);
  }
  // The failed dialogs must leave nothing in the way of input, so an ordinary button still opens
  // its panel.
  game.tap("button_friends");
  EXPECT_TRUE(game.shown("ui_friends_panel"));
}

// Builds its layout as a module that keeps the engine's frame does.
class framed_dialog : public script_dialog {
 public:
  explicit framed_dialog(dialog_context context) : script_dialog(context) {}

  void on_init_dialog() override { dialog_.load_content("ui_message_box"); }
};

TEST_F(toolkit, a_layout_that_draws_its_own_frame_gets_no_frame_from_the_engine) {
  const auto panel = game.get<standin::screen>().data().find_look("panel")->fill;
  // A frame is recognised by a drawing that has the panel's fill and also the full width and
  // height of the dialog. The fill alone could belong to a smaller panel inside it.
  const auto framed = [&](widget& dialog) {
    return std::ranges::any_of(painting_of(dialog), [&](const auto& drawing) {
      return drawing.fill == panel && drawing.area.w == dialog.rect().w && drawing.area.h == dialog.rect().h;
    });
  };
  ui.show_message_box("Howdy");
  EXPECT_FALSE(framed(game.at("ui_message_box")));
  // Both boxes go by the same tag, so the first is dismissed before the second is opened and
  // looked up.
  game.tap("btn1");
  open_test_dialog<framed_dialog>(game, ui);
  EXPECT_TRUE(framed(game.at("ui_message_box")));
}

TEST_F(toolkit, a_dialog_opens_once_and_an_unknown_module_not_at_all) {
  ui.open_dialog("ui_message_box.mod");
  ui.open_dialog("ui_message_box.mod");
  ui.open_dialog("ui_nothing.mod");
  EXPECT_EQ(game.open_dialog_count(), 1);
  EXPECT_TRUE(game.take_error("failed opening script ui_nothing.mod"));
}

TEST_F(toolkit, the_whole_balance_is_enough) {
  // The test player owns 150 gold and 5000 coins. Asking for exactly that much passes without a
  // dialog; one gold more opens the offer to buy.
  EXPECT_TRUE(ui.check_enough_money(150, currency::gold) && ui.check_enough_money(5000, currency::coins));
  EXPECT_EQ(game.open_dialog_count(), 0);
  EXPECT_FALSE(ui.check_enough_money(151, currency::gold));
  EXPECT_TRUE(game.shown("ui_not_enough_gold"));
}

TEST_F(toolkit, tracks_play_side_by_side_and_an_event_may_close_the_dialog) {
  const auto box = ui.open_message_box({});
  widget& title = game.at("title");
  // Each track has its own start and end, so several run on one widget at once. The opacity track
  // has no length and jumps straight to its end value. Two events fall on the same second: the
  // first ends the dialog, and the second must then not run.
  animate_widget(
      game.engine(), box,
      {{.tag = "title",
        .visible = {{0.2s, 0.6s, false}},
        .position = {{0s, 0.2s, {}, {10, 0}, {}, {99, 0}}, {0.4s, 0.8s, {10, 0}, {10, 40}, {}, {}}},
        .opacity = {{0s, 0s, 1, 0.5}}},
       {.tag = "ui_message_box", .event = {{1s, [&] { box->end_dialog(); }}, {1s, [] { FAIL(); }}}}});
  game.run_for(0.3s);
  // At 0.3 s the first move has ended at its target and the second, due at 0.4 s, has not begun,
  // so the title rests between them.
  EXPECT_EQ(title.transform().translate, (screen_point{10, 0}));
  EXPECT_EQ(title.transform().alpha, 0.5);
  EXPECT_FALSE(title.visible());
  game.run_for(0.3s);
  // At 0.6 s the second move is halfway through its 0.4 s, which puts y at 20 of 40. The hidden
  // span ends at the same moment.
  EXPECT_EQ(title.transform().translate, (screen_point{10, 20}));
  EXPECT_TRUE(title.visible());

  // Stopping the title leaves it where it is but does not touch the dialog's own events. The clock
  // stands at 0.98 s after the next run, so one more step brings the event that closes the box.
  stop_animate(game.engine(), title);
  game.run_for(0.38s);
  EXPECT_EQ(title.transform().translate, (screen_point{10, 20}));
  game.step();
  EXPECT_FALSE(box);
}

TEST_F(toolkit, press_feedback_survives_a_failing_callback) {
  ui.open_message_box({});
  widget& title = game.at("title");
  int released = 0;
  // The first callback throws, yet the title must still shrink, grow back on release and call the
  // second callback once.
  set_scales_on_press(game.engine(), title, [] { throw std::runtime_error("oops"); }, [&] { ++released; });
  game.press(game.reach("title"));
  game.run_for(0.1s);
  EXPECT_EQ(title.transform().scale, 0.92);
  game.release(game.reach("title"));
  game.run_for(0.1s);
  EXPECT_EQ(std::pair(title.transform().scale, released), std::pair(1.0, 1));
  EXPECT_TRUE(game.take_error("oops"));
}

TEST_F(toolkit, a_reward_hold_ends_exactly_once_whatever_happens_to_it) {
  const auto& view = game.get<standin::farm_view>();
  const simple_reward_map coins{{"coins", 5}};
  {
    const reward_hold hold(game.engine(), coins);
    // The lambda holds a copy, and copies share one hold: after drop_at has ended it, the later
    // calls through either copy change nothing.
    const callback late = [hold] { hold.release(); };
    hold.drop_at({});
    hold.drop_on_screen({});
    late();
  }
  reward_hold(game.engine(), coins).drop_from(nullptr);
  // The command fails on its unknown item, so the success callback is never called. The hold
  // inside it must end when the callback is discarded.
  run_server_command(game.engine(), brek_create_items_command{"nonsense"},
                     {.success = [hold = reward_hold(game.engine(), coins)] { hold.drop_at({}); }});
  // The earlier holds are over, so the one waiting in the pending command is left. Once that is
  // settled too, there has been a single drop in all.
  EXPECT_EQ(view.held().size(), 1U);
  game.settle();
  EXPECT_EQ(view.drops.lines(), std::deque<std::string>{"coins=5"});
}

struct brek_unknown_command {
  static constexpr std::string_view class_name = "brek_unknown_command";
};

TEST_F(toolkit, an_unknown_command_class_raises_and_sends_nothing) {
  // attempt turns the exception into a log entry, which lets the test go on and check that the
  // link has nothing under way.
  game.log().attempt([&] { run_server_command(game.engine(), brek_unknown_command{}); });
  EXPECT_TRUE(game.take_error("not found command class brek_unknown_command"));
  EXPECT_TRUE(link().is_idle());
}

}  // namespace
}  // namespace brek::test
