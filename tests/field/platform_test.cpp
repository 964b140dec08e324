/*
 * Plays the train's two dialogs, one for loading its boxes and one for the wait until it returns,
 * on the player's own farm and on a friend's. The fixture drives them by taps and holds references
 * into the server's railway, so a test can rewrite a load or a deadline and read back what the
 * commands did. A filled box goes from selection through a command to the server's answer, then to
 * an animation and dropped rewards, so most checks come after settle() or some seconds of play.
 */
#include <cmath>

#include "engine/controls.h"
#include "engine/game_state.h"
#include "engine/windows.h"
#include "standin/scene/farm_view.h"
#include "standin/server/people.h"
#include "standin/server/railway.h"
#include "standin/windows/engine_dialogs.h"
#include "standin/windows/progress_node.h"
#include "support/recording_canvas.h"
#include "visitor_test.h"

namespace brek::test {
namespace {

const std::string fill_command = "brek_locomotive_complete_slot_command";
const std::string send_command = "brek_locomotive_send_train_command";

// The grown farm's first train takes 4 x 5 corn, 3 x 3 milk and 3 x 2 cheese.
template <class Test>
class at_the_platform : public with_visitors<Test> {
 protected:
  using Test::game;

  at_the_platform() { game.run_for(0.2s); }

  void tap_train() { tap_actor(game, "train_1"); }
  // Selects a box, presses a button for it and waits for the answer, but not for the closing
  // animation, which needs run_for() afterwards.
  void act_on(std::string_view box, std::string_view button) {
    game.tap(box);
    game.tap(button);
    game.settle();
  }
  // Writes to the server's load itself instead of sending a command for each box, so it has to
  // come before the dialog is opened.
  void fill_all() {
    for (auto& [wagon, order] : home.load.orders) {
      for (auto& slot : order.slots) slot.state = slot_state::filled_by_owner;
    }
  }
  void visit(std::string_view user_id) {
    game.engine().native().visit_friend(user_id);
    game.settle();
  }

  // Where each reward on screen rose from: the middle of its lower edge before it rose.
  std::vector<screen_point> rising_from() {
    std::vector<screen_point> points;
    for (const auto& each : standin::node_of(game.engine().windows().top_desktop()).children()) {
      if (each->find_child("drop_count")) points.push_back({each->rect().center().x, each->rect().y});
    }
    return points;
  }
  bool rises_from(screen_point origin) {
    return std::ranges::any_of(rising_from(), [&](screen_point at) {
      return std::abs(at.x - origin.x) < 0.01 && std::abs(at.y - origin.y) < 0.01;
    });
  }

  bool has_crate(std::string_view name) { return actor(game, "train_1").is_model_visible(name); }
  int drops_of(std::string_view line) { return game.template get<standin::farm_view>().drops.count(line); }

  // `home` below is found through `railway`, so it must stay declared after it. Both are
  // references into the running server: what a test changes through them is what the dialogs get
  // to show.
  standin::railway& railway = game.server().template get<standin::railway>();
  standin::station& home = *railway.station_of(game.server().home());
};

using platform_cycle = at_the_platform<device_test>;
ON_BOTH_DEVICES(platform_cycle);

// What a part of a box shows: its picture, unless that is left empty, and whether it is visible.
struct box_part {
  std::string_view tag;
  std::string picture;
  bool visible;
};

TEST_P(platform_cycle, every_box_shows_the_parts_of_its_type_on_either_farm) {
  const std::string s = game.is_tablet() ? "_ipad" : "";
  for (const bool is_own : {true, false}) {
    SCOPED_TRACE(is_own ? "own farm" : "friend's farm");
    auto& station = is_own ? home : *railway.station_of(game.server().farm_of("2001"));
    // A box of each type: open, filled by the owner, asked for, filled by a friend.
    station.load.orders.at(1) = {
        game.type_id("milk"),
        3,
        {.exp = 8, .coins = 54},
        {{"a"}, {"b", slot_state::filled_by_owner}, {"c"}, {"d", slot_state::filled_by_friend, "2002"}}};
    // Slot "c" is empty in the load like "a"; it is the entry in `asked` that makes box_13 a help
    // box.
    station.asked = {{"c", game.server().now() + 1h}};
    if (!is_own) visit("2001");
    game.run_for(0.2s);
    tap_train();

    EXPECT_EQ(game.at("train_regular").visible(), is_own);
    EXPECT_EQ(game.at("train_grayscale").visible(), !is_own);
    const std::string wood = is_own ? "wood" : "gray";
    // These parts are the same for the two boxes without help: wooden at home, gray on a friend's
    // farm, where the wooden front is hidden too.
    const std::vector<box_part> plain = {
        {"main_box", concat("icon_box_", wood, s), true},
        {"help_box", concat("icon_box_blue", s), false},
        {"main_box_front_fake", concat("icon_box_front_wood", s), is_own},
        {"help_box_front_fake", concat("icon_box_front_blue", s), false},
    };
    // An empty picture leaves just the visibility to check. box_13 keeps its coloured icon on both
    // farms, since it can be filled on either, while the open box_11 turns gray at a friend's.
    const std::pair<std::string_view, std::vector<box_part>> boxes[] = {
        {"box_11",
         {{"box_cap", concat("icon_box_", wood, "_cap", s), false},
          {"box_help_mark", "", false},
          {"box_sheet", "", true},
          {"offer_icon", "milk", false},
          {"box_icon", "milk", is_own},
          {"box_icon_grayscale", "milk", !is_own}}},
        {"box_12",
         {{"box_cap", concat("icon_box_", wood, "_cap", s), true},
          {"box_help_mark", "", false},
          {"box_sheet", "", false}}},
        {"box_13",
         {{"box_cap", concat("icon_box_blue_cap", s), false},
          {"box_help_mark", "", true},
          {"box_sheet", "", true},
          {"box_icon", "milk", true},
          {"box_icon_grayscale", "", false}}},
        {"box_14",
         {{"box_cap", concat("icon_box_blue_cap", s), true},
          {"box_help_mark", "", false},
          {"box_sheet", "", false},
          {"avatar_icon", "", true}}},
    };
    for (const auto& [box, parts] : boxes) {
      std::vector<box_part> expected = parts;
      if (box == "box_11" || box == "box_12") expected.insert(expected.end(), plain.begin(), plain.end());
      for (const auto& [tag, picture, visible] : expected) {
        const std::string path = concat(box, "/", tag);
        EXPECT_EQ(game.at(path).visible(), visible) << path;
        if (!picture.empty()) EXPECT_EQ(game.texture(path), picture) << path;
      }
      if (game.at(concat(box, "/box_sheet")).visible())
        EXPECT_EQ(game.caption(concat(box, "/count")), "3") << box;
      // The sheet is turned by -0.35 about an eye at (0.3, 0.407) of its size.
      for (const auto* sheet : {"sheet_transformer", "sheet_transformer_avatar"}) {
        if (std::string_view(sheet) == "sheet_transformer_avatar" && box != "box_14") continue;
        auto& turned = game.at(concat(box, "/", sheet));
        const widget_transform& transform = turned.transform();
        // The expected scale is about 0.939. The anchor is in the sheet's own units: on a sheet
        // 100 wide the eye lies 30 from the edge.
        EXPECT_NEAR(transform.scale_width, std::cos(-0.35), 1e-9) << box << "/" << sheet;
        EXPECT_NEAR(transform.anchor.x, turned.rect().w * 0.3, 1e-9) << box << "/" << sheet;
        EXPECT_NEAR(transform.anchor.y, turned.rect().h * 0.407, 1e-9) << box << "/" << sheet;
      }
    }
    game.tap("close_button");
  }
}

TEST_P(platform_cycle, a_train_is_filled_sent_and_hurried_back) {
  tap_train();
  EXPECT_TRUE(game.shown("info_label") && game.shown("box_23") && !game.shown("box_24"));
  EXPECT_FALSE(game.at("send_button").active() || game.at("help_button").active());
  const std::string s = game.is_tablet() ? "_ipad" : "";
  for (int slot = 1; const auto& [amount, icon] :
                     {std::pair{"88", "ui_icon_star"}, {"210", "ui_shop_icon_coin"}, {"10", "icon_ticket"}}) {
    EXPECT_EQ(game.caption(concat("reward_label_", slot)), amount);
    EXPECT_EQ(game.texture(concat("reward_image_", slot++)), concat(icon, s));
  }
  game.tap("train_button");
  EXPECT_EQ(game.caption("ui_native_message_box/title") + "/" + game.caption("ui_native_message_box/text") +
                "/" + game.caption("ui_native_message_box/ok_button"),
            "Fill all the boxes first/Fill all the boxes first/Ok");
  game.tap("ui_native_message_box/ok_button");

  game.tap("box_11");
  // Stock comes first, then need: 30 corn against the 5 of this box. The stock is black when it
  // suffices and dark red when it falls short, as with the cheese further on.
  EXPECT_EQ(game.caption("goods_available_label") + game.caption("goods_need_label"), "30/5");
  EXPECT_EQ(standin::node_of(game.at("goods_available_label")).style.color, (rgba{0, 0, 0, 1}));
  EXPECT_EQ(game.caption("offer_panel_reward_1") + " " + game.caption("offer_panel_reward_2"), "4 22");
  EXPECT_EQ(game.texture("offer_panel_reward_image_1") + " " + game.texture("offer_panel_reward_image_2"),
            concat("ui_icon_star", s, " ui_shop_icon_coin", s));
  EXPECT_EQ(game.texture("goods_image"), "corn");
  // Taken before the tap, while the box is at rest; the rewards must rise from this point.
  const screen_point box_middle = game.at("box_11").screen_rect().center();
  act_on("box_11", "send_button");
  // The rewards drop 1.7 s into the closing and the sheet is gone after 2.1 s, so 2.2 s reaches
  // the end while the rewards are still on screen.
  game.run_for(2.2s);
  EXPECT_TRUE(rises_from(box_middle));
  EXPECT_EQ(game.count("corn"), 25);
  EXPECT_TRUE(has_crate("1_1") && !has_crate("1_2"));
  EXPECT_TRUE(game.shown("box_11/box_cap") && !game.shown("box_11/box_sheet") && game.shown("info_label"));
  EXPECT_EQ(drops_of("coins=22 exp=4"), 1);
  EXPECT_EQ(journal().quest_events.count(":locomotive_get_coins 22"), 1);
  EXPECT_EQ(journal().statistics.count("coins_obtaining order_train 22 gold_cost"), 1);
  EXPECT_EQ(journal().statistics.count("exp_obtaining order_train corn 4"), 1);

  // box_23 is left to a friend, who fills it within help_delay. The owner fills the others; box_31
  // and box_32 use up the cheese, so box_33 lacks both of its two, bought below for 10 gold.
  act_on("box_23", "help_button");
  for (const auto* box : {"box_12", "box_13", "box_14", "box_21", "box_31", "box_32"})
    act_on(box, "send_button");
  game.run_for(4s);
  game.tap("box_33");
  game.run_for(0.6s);
  EXPECT_EQ(game.caption("goods_available_label") + game.caption("goods_need_label"), "0/2");
  EXPECT_EQ(standin::node_of(game.at("goods_available_label")).style.color, (rgba{0.62, 0.14, 0, 1}));
  game.picture("ui_platform_dlg");
  game.tap("send_button");
  game.tap("btn1");
  game.settle();
  EXPECT_EQ(journal().statistics.count("buy_for_gold order_train cheese=10"), 1);
  act_on("box_22", "send_button");
  game.tap("close_button");

  game.run_for(railway.help_delay);
  game.picture("train_loaded");
  tap_train();
  EXPECT_TRUE(game.shown("box_23/avatar_icon") && has_crate("2_3"));
  // The icons are measured before the tap because sending closes the dialog they stand in.
  std::vector<screen_point> reward_icons;
  for (const auto* icon : {"reward_image_1", "reward_image_2", "reward_image_3"})
    reward_icons.push_back(game.at(icon).screen_rect().center());
  game.tap("train_button");
  for (const screen_point icon : reward_icons) EXPECT_TRUE(rises_from(icon)) << icon.x << ", " << icon.y;
  tap_train();
  // Once the train is sent, a tap on it opens nothing, even before settle() has run.
  EXPECT_EQ(game.open_dialog_count(), 0);
  game.settle();
  // The owner is paid for 4 corn, 2 milk and 3 cheese boxes and then 210 for the whole train,
  // which makes 5784. The third milk box brings no coins, as a friend filled it.
  EXPECT_EQ(game.count("coins"), 5000 + 4 * 22 + 2 * 54 + 3 * 126 + 210);
  EXPECT_EQ(drops_of("exp=88") + drops_of("coins=210") + drops_of("rating=10"), 3);
  EXPECT_EQ(journal().statistics.count("exp_obtaining order_train order_locomotive 88"), 1);
  EXPECT_EQ(journal().social_actions.count("train:send train"), 1);

  game.run_for(2s);
  // With the train away, the platform opens the arrival dialog, which lists the goods of the next
  // load.
  game.tap_object("platform");
  const screen_point first_item = game.reach("order1_touch");
  game.press(first_item);
  EXPECT_TRUE(game.shown("item_popup"));
  game.release(first_item);
  ASSERT_EQ(home.load.orders.size(), 3U);
  for (const auto& [wagon, order] : home.load.orders) {
    const object_info& item = *game.engine().object_factory().get_object_info_by_type_id(order.item_id);
    SCOPED_TRACE(item.type_name);
    EXPECT_EQ(game.texture(concat("order", wagon, "_image")), item.shop_image_path);
    const screen_point touch = game.reach(concat("order", wagon, "_touch"));
    game.press(touch);
    EXPECT_EQ(game.caption("item_popup"), item.product_name);
    game.release(touch);
    EXPECT_FALSE(game.shown("item_popup"));
  }
  game.picture("ui_platform_arrival_dlg");
  game.tap("send_button");
  game.run_for(20s);
  // The starting 150 gold paid 10 for the cheese and 3 to hurry the train back.
  EXPECT_EQ(game.count("gold"), 150 - 10 - 3);
  EXPECT_EQ(journal().statistics.count("accelerate order_train  3"), 1);
  EXPECT_FALSE(has_crate("1_1"));
  tap_train();
  EXPECT_TRUE(game.shown("box_11/box_sheet"));
}

TEST_P(platform_cycle, a_button_and_its_label_are_grey_exactly_while_it_cannot_be_used) {
  // Paints the button and looks for the label's text among the drawings. The label must differ
  // from white exactly when the button's first drawing is gray, and that gray flag is the result.
  // A missing label fails the check, but the flag is still returned.
  const auto is_gray = [&](std::string_view button, std::string_view label) {
    const auto painted = painting_of(game.at(button));
    const auto text =
        std::ranges::find(painted, game.caption(label), &recording_canvas::drawing::glyph_or_text);
    EXPECT_TRUE(text != painted.end() && (text->color != rgba{1, 1, 1}) == painted.front().gray) << label;
    return painted.front().gray;
  };
  tap_train();
  EXPECT_TRUE(is_gray("send_button", "send_label") && is_gray("help_button", "help_label"));
  game.tap("box_11");
  game.run_for(0.6s);
  EXPECT_FALSE(is_gray("send_button", "send_label") || is_gray("help_button", "help_label"));
  game.tap("send_button");
  // Checked right after the tap: both buttons go grey while the box is being filled, though it was
  // selected a moment ago.
  EXPECT_TRUE(is_gray("send_button", "send_label") && is_gray("help_button", "help_label"));
  game.picture("ui_platform_dlg_filling");
}

TEST_P(platform_cycle, on_a_friends_farm_only_asked_boxes_can_be_filled) {
  auto& theirs = *railway.station_of(game.server().farm_of("2001"));
  // `order` refers to the friend's station on the server, so the helper id read from it later is
  // the one the command wrote.
  auto& order = theirs.load.orders.at(1);
  order = {
      game.type_id("milk"), 3, {.exp = 8, .coins = 54}, {{"a", slot_state::filled_by_owner}, {"b"}, {"c"}}};
  theirs.asked = {{"c", {}}};
  visit("2001");
  game.run_for(0.2s);
  tap_train();
  // At home this tap brings up a message while boxes are open; here the platform dialog stays the
  // only one.
  game.tap("train_button");
  EXPECT_EQ(game.open_dialog_count(), 1);
  EXPECT_EQ(game.caption("send_label"), "Assist");
  EXPECT_NEAR(game.at("send_button").rect().center().x, game.at("bg_items").rect().w / 2, 0.01);
  EXPECT_TRUE(game.shown("box_12/box_icon_grayscale") && game.shown("box_13/box_help_mark") &&
              !game.shown("help_button"));
  // box_12 is open, but no help was asked for it, so the tap spends no milk.
  act_on("box_12", "send_button");
  EXPECT_EQ(game.count("milk"), 15);

  game.tap("box_13");
  game.run_for(0.6s);
  game.picture("ui_platform_dlg_friend");
  game.tap("send_button");
  // The mark takes 0.7 s to drop off and the closing 2.1 s more; the avatar has faded in fully at
  // 3.3 s.
  game.run_for(3.6s);
  EXPECT_EQ(game.count("milk"), 12);
  EXPECT_EQ(order.slots.back().helper_id, standin::server::player_id);
  EXPECT_TRUE(game.shown("box_13/avatar_icon") && has_crate("1_3") && !game.shown("box_13/box_help_mark"));
  EXPECT_EQ(journal().quest_events.count("locomotive_slot:help 1"), 1);
  EXPECT_EQ(journal().statistics.count("exp_obtaining friends_help milk 8"), 1);
  EXPECT_FALSE(game.server().get<standin::people>().find("2001")->needs_help);
}

using platform = at_the_platform<game_test>;

TEST_F(platform, friends_are_asked_three_times_and_the_owner_may_still_fill_an_asked_box) {
  tap_train();
  game.tap("box_11");
  // Measured while the exclamation mark is shown. Once the three requests are used up the mark
  // goes, and the label grows by 1.2 times the mark's width.
  const double label_width = game.at("help_label").rect().w;
  // The first letter of "сounter" is Cyrillic, here and below; a Latin one would name a different
  // widget.
  EXPECT_TRUE(game.at("help_button").active() && game.shown("exclamation") && game.shown("сounter"));
  EXPECT_EQ(game.caption("count_label"), "3");
  for (const auto* box : {"box_11", "box_12", "box_13"}) {
    act_on(box, "help_button");
    game.run_for(1.3s);
  }
  game.tap("box_14");
  EXPECT_FALSE(game.at("help_button").active() || game.shown("сounter") || game.shown("exclamation"));
  // The label still reads 1 after the third request: the counter is hidden rather than brought to
  // 0.
  EXPECT_EQ(game.caption("count_label"), "1");
  EXPECT_DOUBLE_EQ(game.at("help_label").rect().w, label_width + 1.2 * game.at("exclamation").rect().w);
  EXPECT_TRUE(game.shown("box_13/help_box") && game.shown("box_13/box_help_mark"));

  act_on("box_13", "send_button");
  game.run_for(3.4s);
  EXPECT_FALSE(game.shown("box_13/help_box") || game.shown("box_13/avatar_icon"));
  EXPECT_EQ(game.texture("box_13/box_cap"), "icon_box_wood_cap");
  // Filling an asked box counts as help even when the owner does it: the help event is recorded
  // and the one for coins is not, though the box ends up in plain wood without an avatar.
  EXPECT_EQ(journal().quest_events.count("locomotive_slot:help 1"), 1);
  EXPECT_EQ(journal().quest_events.count(":locomotive_get_coins 22"), 0);
}

TEST_F(platform, an_answer_closes_the_box_that_was_filled_whatever_is_pressed_meanwhile) {
  tap_train();
  // Holding the answer back leaves time for a second tap on send and for selecting another box.
  // Only one command may go out, and its answer must still close box_11.
  link().hold(fill_command);
  game.tap("box_11");
  game.tap("send_button");
  game.tap("send_button");
  game.tap("box_21");
  link().release(fill_command);
  game.run_for(0.5s);
  // These taps come while box_11 is closing. The selection ends on box_21, which is why its milk
  // is shown at the end.
  game.tap("box_11");
  game.tap("box_21");
  game.run_for(2s);
  EXPECT_EQ(link().sent.count(fill_command), 1);
  EXPECT_EQ(drops_of("coins=22 exp=4"), 1);
  EXPECT_TRUE(game.shown("box_11/box_cap") && !game.shown("box_21/box_cap"));
  EXPECT_EQ(game.texture("goods_image"), "milk");
}

TEST_F(platform, a_refused_box_stays_open_and_a_late_one_still_counts) {
  tap_train();
  link().refuse_next(fill_command);
  act_on("box_11", "send_button");
  // After a refusal the send button is inactive until a box is tapped again.
  EXPECT_FALSE(game.at("send_button").active() || has_crate("1_1"));

  link().hold(fill_command);
  game.tap("box_11");
  game.tap("send_button");
  game.tap("close_button");
  game.engine().native().visit_friend("2002");
  game.run_for(2s);
  // The answer arrives while the player is on another farm: the coins event is still recorded, but
  // no box sound plays.
  link().release(fill_command);
  game.settle();
  EXPECT_EQ(journal().quest_events.count(":locomotive_get_coins 22"), 1);
  EXPECT_EQ(journal().sounds.count("woodbox"), 0);
  visit(standin::server::player_id);
  EXPECT_TRUE(has_crate("1_1") && !has_crate("2_1"));
}

TEST_F(platform, a_train_that_the_server_refused_can_be_sent_again) {
  fill_all();
  // A reward of 0 gets no place: the ticket moves up to the second and the third stays hidden.
  home.load.rewards.coins = 0;
  link().refuse_next(send_command);
  // The first round is refused and the second goes through. A rating of 10 at the end shows that
  // the reward was paid once.
  for (int attempt = 0; attempt < 2; ++attempt) {
    tap_train();
    EXPECT_EQ(game.texture("reward_image_2"), "icon_ticket");
    EXPECT_FALSE(game.shown("reward_label_3"));
    game.tap("train_button");
    game.settle();
  }
  EXPECT_EQ(home.state, locomotive_state::away);
  EXPECT_EQ(game.count("rating"), 10);
}

TEST_F(platform, both_dialogs_follow_the_timetable_and_close_when_their_time_is_up) {
  home.process_end = std::chrono::ceil<whole_seconds>(game.server().now()) + 3s;
  tap_train();
  // The bar holds the time already passed out of offer_length, with a second of tolerance because
  // the clock keeps running.
  EXPECT_NEAR(game.find("progress").as<progress_bar>()->pos(), seconds(railway.offer_length - 3s).count(), 1);
  EXPECT_NEAR(game.find("progress").as<standin::progress_node>()->fraction(),
              1 - 3s / seconds(railway.offer_length), 0.01);
  const auto seconds_left = std::chrono::ceil<whole_seconds>(home.process_end) -
                            std::chrono::ceil<whole_seconds>(game.server().now());
  EXPECT_EQ(game.caption("timer"), concat(seconds_left.count(), " s"));
  game.run_for(home.process_end - game.server().now() + 0.2s);
  EXPECT_EQ(game.open_dialog_count(), 0);
  EXPECT_EQ(game.count("rating"), 0);

  home.process_end = game.server().now() + 61s;
  // One gold does not pay for skipping 61 s; two seconds later, at 59 s, the price shown is 1.
  game.set_count("gold", 1);
  // The second wagon asks for goods that have no picture: its card keeps the layout's.
  const int second_item = std::exchange(home.load.orders.at(2).item_id, 999);
  game.tap_object("platform");
  const auto& types = game.engine().object_factory();
  EXPECT_EQ(
      game.texture("order1_image") + " " + game.texture("order2_image") + " " + game.texture("order3_image"),
      concat(types.get_object_info_by_type_id(home.load.orders.at(1).item_id)->shop_image_path, " unknown ",
             types.get_object_info_by_type_id(home.load.orders.at(3).item_id)->shop_image_path));
  home.load.orders.at(2).item_id = second_item;
  game.tap("send_button");
  game.tap("ui_not_enough_gold/ok_button");
  game.run_for(2s);
  EXPECT_EQ(game.caption("send_bucks_label"), "1");
  // The bar fills as the wait passes.
  EXPECT_NEAR(game.find("capacity_progress").as<progress_bar>()->pos(),
              seconds(railway.cooldown_time - 59s).count(), 1);
  EXPECT_NEAR(game.find("capacity_progress").as<standin::progress_node>()->fraction(),
              1 - 59s / seconds(railway.cooldown_time), 0.01);
  EXPECT_EQ(game.caption("timer_label"), "59 s");
  game.run_for(home.process_end - game.server().now() + 0.2s);
  EXPECT_EQ(game.open_dialog_count(), 0);
  // The wait is over, but the train still has to come in before a tap opens the loading dialog
  // again.
  game.run_for(70s);
  tap_train();
  EXPECT_TRUE(game.shown("ui_platform_dlg"));
}

// The deadline and the clock are each rounded up to a whole second: the countdown steps just after each
// second of the clock, and the dialog closes in the deadline's last second.
TEST_F(platform, the_countdown_rounds_the_deadline_and_the_clock_up_each_alone) {
  // The deadline, half a second past a whole one, rounds up to start + 4 s. Just after `start` the
  // clock rounds up to start + 1 s, which gives 3. Just after start + 3 s the difference is 0 and
  // the dialog closes, half a second before the deadline itself. The 2 s let the dialog open
  // before the first edge.
  const milliseconds start = std::chrono::ceil<whole_seconds>(game.server().now()) + 2s;
  home.process_end = start + 3500ms;
  tap_train();
  const auto shows = [&](std::string_view text) { return game.caption("timer") == text; };
  for (const auto& [text, edge] : {std::pair{"3 s", start}, {"2 s", start + 1s}, {"1 s", start + 2s}}) {
    game.run_until([&] { return shows(text); }, text);
    // At the edge itself the clock does not round up yet, so the change must come strictly later;
    // 150 ms allow for the frames in between.
    EXPECT_GT(game.server().now(), edge) << text;
    EXPECT_LT(game.server().now(), edge + 150ms) << text;
  }
  game.run_until([&] { return game.open_dialog_count() == 0; }, "the dialog to close");
  EXPECT_GT(game.server().now(), start + 3s);
  EXPECT_LT(game.server().now(), start + 3150ms);
}

TEST_F(platform, a_dialog_opened_past_its_deadline_shows_no_countdown_before_it_closes) {
  home.process_end = game.server().now() - 1s;
  game.get<standin::engine_dialogs>().open("ui_platform_dlg");
  // For its short life the dialog shows an empty timer and a bar at 0 instead of negative values.
  EXPECT_EQ(game.caption("timer"), "");
  EXPECT_EQ(game.find("progress").as<progress_bar>()->pos(), 0);
  game.run_for(0.12s);
  EXPECT_EQ(game.open_dialog_count(), 0);
}

TEST(platform_without_train, both_dialogs_close_at_once) {
  // The test starts its own game on the "new" farm, as the fixture's farm has a train.
  game_driver game({.farm = "new"});
  for (const auto* module : {"ui_platform_dlg", "ui_platform_arrival_dlg"}) {
    EXPECT_FALSE(game.get<standin::engine_dialogs>().open(module));
    EXPECT_TRUE(game.take_error(" invalid locomotive_data"));
  }
}

}  // namespace
}  // namespace brek::test
