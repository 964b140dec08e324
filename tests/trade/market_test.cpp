#include <gmock/gmock.h>

#include "engine/controls.h"
#include "engine/dialogs.h"
#include "engine/farm_statistics.h"
#include "engine/game_state.h"
#include "engine/list_view.h"
#include "standin/client/network_accounts.h"
#include "standin/server/market_hall.h"
#include "standin/server/people.h"
#include "standin/server/quest_book.h"
#include "standin/windows/engine_dialogs.h"
#include "support/game_test.h"
#include "trade/message_box_text.h"

namespace brek::test {
namespace {

using ::testing::HasSubstr;

class market : public device_test {
 protected:
  standin::market_hall& hall() { return game.server().get<standin::market_hall>(); }
  list_view& list() { return *game.find("items_scrollbar").as<list_view>(); }
  void open() { game.tap_object("market"); }

  void open_at(std::string_view owner_id) {
    // The visit has to settle before the tap, so that the market opened is the friend's and not
    // the player's own.
    game.engine().native().visit_friend(owner_id);
    game.settle();
    open();
  }

  void tap(std::string_view path) { game.tap(path); }

  void tap_and_settle(std::string_view path) {
    // Settling lets the server's answers arrive, and the short run after it gives the dialogs time
    // to show them. A test that needs the moment before the answer uses the plain tap instead.
    tap(path);
    game.settle();
    game.run_for(0.1s);
  }

  // Corn is the silo's largest stock.
  void pick_corn_for(std::string_view box) {
    // The box must be an empty one of the player's own, since a tap on a box with goods in it does
    // not open the sale dialog.
    tap(box);
    tap("cell_0/item_1");
    game.run_for(0.1s);
  }

  void offer_corn(int slot, bool with_ad = false) {
    // This goes straight to the server's hall, so no market_sell shows up among the commands sent.
    // A failed ASSERT_TRUE leaves only this helper, and the test that called it goes on.
    ASSERT_TRUE(hall().sell(slot, game.type_id("corn"), 5, 20, with_ad));
  }

  void scroll_to_end() { list().set_scroll_position({list().scroll_area().w, 0}); }
  // Both numbers hold for three own slots. A phone has one box per cell, so the friends' box is
  // the fourth and the gold box the fifth. A tablet puts the gold box under the third slot, as
  // number 4, and the friends' box on top of the next cell, as number 5.
  std::string gold_box() const { return game.is_tablet() ? "box_4" : "box_5"; }
  std::string friends_box() const { return game.is_tablet() ? "box_5" : "box_4"; }
  std::string offer() { return game.caption("sale_item_count") + " " + game.caption("coins_count"); }
  std::string ring() { return game.caption("prev_user_name") + " | " + game.caption("next_user_name"); }

  // The parts of a box that are shown, and whether its crate can be pressed.
  std::string box(int number) {
    const std::string tag = concat("box_", number);
    // A crate counts as locked when it is either disabled or inactive. It is open only if neither
    // is the case.
    std::string text =
        game.at(tag + "/box").disabled() || !game.at(tag + "/box").active() ? "locked" : "open";
    // The order of this list is the order of the words in the result, so the expected texts must
    // name their parts in the same order.
    for (const char* part :
         {"info_lbl", "not_sold_group", "item_icon", "sold_group", "user_info", "bottom_info", "add_btn",
          "newspaper", "people_icon", "add_cell_button", "donate_btn_bg"}) {
      if (game.shown(concat(tag, "/", part))) text += concat(" ", part);
    }
    return text;
  }

  // The newspaper panel of either sale dialog: its text, the parts shown, the buttons that work and the
  // price.
  std::string ad_panel() {
    std::string text = game.caption("advert_lbl");
    for (const char* part : {"time_lbl1", "time_lbl2", "speedup_button", "newspaper_btn", "check"}) {
      // Only the two time labels begin with a "t", and they add their caption to their name. A
      // caption in minutes ends with a blank of its own, which is why "time_lbl1=1 m" is followed
      // by two blanks in the expected texts.
      if (game.shown(part)) text += concat(" ", part, part[0] == 't' ? concat("=", game.caption(part)) : "");
    }
    text += " |";
    for (const char* button : {"speedup_button", "newspaper_btn", "create_btn"}) {
      // The lookup comes first because not every dialog with this panel has all three buttons:
      // create_btn belongs to the dialog of a box that is already on sale.
      if (game.find(button) && !game.at(button).disabled()) text += concat(" ", button);
    }
    return concat(text, " | ", game.caption("advertising/price"));
  }
};
ON_BOTH_DEVICES(market);

TEST_P(market, goods_are_put_on_sale_advertised_sold_and_collected) {
  open();
  EXPECT_EQ(game.caption("header_lbl"), "Market: Sunny Acres");
  tap("box_1");
  // Before an item is picked the offer is empty and the panel for the ad stays hidden.
  EXPECT_EQ(offer(), "0x 0");
  EXPECT_EQ(game.caption("capacity_label"), "101/200");
  EXPECT_EQ(game.find("capacity_progress").as<progress_bar>()->pos(), 101);
  EXPECT_FALSE(game.shown("advertising"));
  game.picture("ui_market_sale_empty");
  // Only its close button ends it: a tap between the list and the sale, or beside the window, does not.
  const rectangle window = game.at("ui_barn_silo_tabwidget").screen_rect();
  game.tap_at({window.x + window.w * 0.45, window.center().y});
  game.tap_beside("ui_barn_silo_tabwidget");
  EXPECT_TRUE(game.shown("ui_market_sale"));

  tap("cell_0/item_1");
  EXPECT_EQ(offer(), "8x 24");
  // One second is more than enough for the two steps from 8 to 10. The quantity then stops at its
  // upper bound and the button turns grey, although 30 pieces are in stock.
  const screen_point more = game.reach("quantity_plus_btn");
  game.press(more);
  game.run_for(1s);
  game.release(more);
  EXPECT_EQ(offer(), "10x 30");
  EXPECT_TRUE(game.shown("quantity_plus_btn/gray_image"));
  // Four taps raise the total from 30 to 34. Taking one piece away afterwards must not undo that,
  // so the offer becomes 9 for 34 and not 9 for 27.
  for (int taps = 0; taps < 4; ++taps) tap("price_plus_btn");
  tap("quantity_minus_btn");
  game.run_for(0.5s);
  EXPECT_EQ(offer(), "9x 34");
  game.picture("ui_market_sale");

  tap_and_settle("sale_btn");
  // Nine of the 30 pieces have left the silo.
  EXPECT_EQ(game.count("corn"), 21);
  EXPECT_EQ(game.caption("box_1/info_text") + " " + game.caption("box_1/not_sold_group/count"), "x9 34");
  EXPECT_TRUE(game.shown("box_1/newspaper"));
  EXPECT_NEAR(game.at("box_1/info_lbl").screen_rect().center().x, game.at("box_1").screen_rect().center().x,
              0.1);

  offer_corn(1);
  game.run_until([&] { return game.shown("box_1/sold_group"); }, "a buyer", 30s);
  game.picture("ui_market");
  // With the answer held back, the checks below see what the game shows on its own. The box must
  // be free at once, with no trace of the buyer left, and not only when the server agrees.
  link().hold("market_collect");
  tap("box_1");
  game.run_for(1s);
  EXPECT_TRUE(game.shown("box_1/add_btn"));
  EXPECT_FALSE(game.shown("box_1/user_info") || game.shown("box_1/bottom_info"));
  link().release("market_collect");
  game.settle();
  // The 34 coins of the sale come on top of 5000, and the day's income counts the same 34.
  EXPECT_EQ(game.count("coins"), 5034);
  EXPECT_EQ(game.engine().farm_card().get_daily_market_income(), 34);

  tap("ui_market/close_button");
  EXPECT_EQ(journal().quest_events.count("tutorial:close_market_dlg 1"), 1);
  EXPECT_EQ(game.open_dialog_count(), 0);
}

TEST_P(market, each_kind_of_box_shows_its_own_parts_and_figures) {
  // Only the second sale has an ad. The buyer takes that one, which leaves box_1 on sale and box_2
  // sold, so that both kinds can be compared side by side.
  offer_corn(0);
  offer_corn(1, true);
  game.run_until([&] { return hall().boxes_of(standin::server::player_id)[1].is_sold(); }, "a buyer", 30s);
  open();
  const std::string on_sale = "open info_lbl not_sold_group item_icon bottom_info";
  const std::string sold = "open sold_group user_info bottom_info";
  // A sold box keeps the sign of its ad. The two control boxes are both locked and swap places
  // between the devices, as in gold_box() and friends_box().
  const std::pair<int, std::string> own[] = {
      {1, on_sale},
      {2, sold + " newspaper"},
      {3, "open add_btn"},
      {game.is_tablet() ? 5 : 4, "locked info_lbl people_icon add_cell_button"},
      {game.is_tablet() ? 4 : 5, "locked add_cell_button donate_btn_bg"},
  };
  for (const auto& [number, parts] : own) EXPECT_EQ(box(number), parts) << "own box_" << number;
  EXPECT_EQ(concat(game.caption("box_1/info_text"), " ", game.caption("box_1/not_sold_group/count"), " ",
                   game.texture("box_1/item_icon")),
            "x5 20 corn");
  EXPECT_EQ(game.caption("box_2/sold_group/count"), "20");
  EXPECT_EQ(game.caption(gold_box() + "/donate_count_lbl"), "6");
  EXPECT_EQ(game.caption(friends_box() + "/info_text"), "+2");

  // The count label fits its text, with a margin on each side and the friends' icon after it.
  const double margin = game.is_tablet() ? 10 : 5;
  // The width is measured with the label's own widget, so it follows the font used on each device.
  // A text 30 wide on a phone gives a background of 30 + 2 * 5 = 40, and the friends' box adds the
  // width of its icon to that.
  const auto text_width = [&](const std::string& box) {
    widget& text = game.at(box + "/info_text");
    return game.engine().dialogs().calc_text_size(text.caption(), text).w;
  };
  EXPECT_NEAR(game.at("box_1/info_lbl/bg").rect().w, text_width("box_1") + 2 * margin, 1e-6);
  EXPECT_NEAR(game.at("box_1/info_lbl").rect().w, game.at("box_1/info_lbl/bg").rect().w, 1e-6);
  widget& people = game.at(friends_box() + "/people_icon");
  EXPECT_NEAR(game.at(friends_box() + "/info_lbl/bg").rect().w,
              text_width(friends_box()) + 2 * margin + people.rect().w, 1e-6);
  EXPECT_NEAR(people.rect().x,
              game.at(friends_box() + "/info_text").rect().x + text_width(friends_box()) + margin, 1e-6);
  tap("ui_market/close_button");

  open_at("2001");
  // A visitor sees no button to add goods, so the empty fifth box is just "open" with no parts.
  const std::pair<int, std::string> friends[] = {
      {1, on_sale}, {2, on_sale}, {3, sold}, {4, on_sale}, {5, "open"}};
  for (const auto& [number, parts] : friends) EXPECT_EQ(box(number), parts) << "friend's box_" << number;
  // A tablet's last cell has a bare lower half.
  EXPECT_EQ(game.find("box_6") ? box(6) : "none", game.is_tablet() ? "open" : "none");
  // A friend's market ends with its slots: there are no control boxes for a visitor. Five slots
  // fill five cells on a phone, and three cells with one bare half on a tablet.
  EXPECT_FALSE(game.find("box_7"));
  EXPECT_EQ(concat(game.caption("box_2/info_text"), " ", game.caption("box_2/not_sold_group/count"), " ",
                   game.caption("box_3/sold_group/count")),
            "x1 150 70");
}

TEST_P(market, the_ad_panel_of_a_box_on_sale_shows_each_state_of_its_ad) {
  offer_corn(0);
  offer_corn(1);
  open();
  // Each call opens the dialog anew and closes it again, so a panel is always read as it looks on
  // opening. The label checked on the way is the price in gold for taking the goods back, which
  // stays 1 in every state of the ad.
  const auto panel_of = [&](int number) {
    tap_and_settle(concat("box_", number));
    game.run_for(0.1s);
    const std::string text = concat(ad_panel(), " | ", game.shown("create_image_active") ? "active" : "",
                                    game.shown("create_image_inactive") ? "inactive" : "");
    EXPECT_EQ(game.caption("donate_count_lbl"), "1");
    tap("ui_market_sale_edit/close_button");
    return text;
  };
  EXPECT_EQ(
      panel_of(1),
      "Advertise in the newspaper time_lbl1=1 m  newspaper_btn | newspaper_btn create_btn | 2 | active");
  // The ad for the first box uses up the free one. The second box then has to wait or pay, and
  // only its speed-up button works, while the first box shows its own ad on the way to the
  // newspaper.
  hall().advertise(0);
  game.server().changed();
  EXPECT_EQ(panel_of(2), "Next free ad in time_lbl2=2 m  speedup_button | speedup_button | 2 | inactive");
  EXPECT_EQ(panel_of(1), "Your ad will be printed soon newspaper_btn check | newspaper_btn | 2 | inactive");
  // Five seconds are enough for the ad to be printed, after which the panel counts down its
  // remaining time.
  game.run_for(5s);
  EXPECT_EQ(panel_of(1),
            "Your ad is in the newspaper time_lbl2=58 s newspaper_btn check | newspaper_btn | 2 | inactive");
}

TEST_P(market, the_sale_dialog_sells_nothing_after_a_tab_change_or_into_a_busy_box) {
  open();
  pick_corn_for("box_1");
  // Changing the tab drops the picked item. The capacity now has to be that of the barn, and
  // neither the price button nor the sale button may do anything without an item.
  tap("barn_button");
  const auto& native = game.engine().native();
  EXPECT_EQ(game.caption("capacity_label"),
            concat(native.shed_quantity(shed_kind::barn), "/",
                   native.get_barn_capacity_by_shed_department(shed_kind::barn)));
  EXPECT_EQ(game.find("capacity_progress").as<progress_bar>()->pos(), native.shed_quantity(shed_kind::barn));
  tap("price_plus_btn");
  tap_and_settle("sale_btn");
  EXPECT_EQ(offer(), "0x 0");

  tap("cell_0/item_1");
  // The box is filled on the server while the dialog for it is still open. Pressing the sale
  // button then only closes the dialog.
  offer_corn(0);
  tap_and_settle("sale_btn");
  EXPECT_FALSE(game.shown("ui_market_sale"));
  // This covers both attempts above. The corn put in by offer_corn() does not count, as it never
  // passes through the link.
  EXPECT_EQ(link().sent.count("market_sell"), 0);
}

TEST_P(market, the_ad_of_a_sale_can_be_unticked_and_its_wait_paid_off) {
  open();
  pick_corn_for("box_1");
  // The ad is ticked from the start whenever a free one is to be had. Unticking it leaves the rest
  // of the panel as it was, and the goods go on sale without the newspaper sign.
  EXPECT_EQ(ad_panel(), "Advertise in the newspaper time_lbl1=1 m  newspaper_btn check | newspaper_btn | 2");
  tap("newspaper_btn");
  EXPECT_EQ(ad_panel(), "Advertise in the newspaper time_lbl1=1 m  newspaper_btn | newspaper_btn | 2");
  tap_and_settle("sale_btn");
  EXPECT_FALSE(game.shown("box_1/newspaper"));

  // An ad for the first box starts the wait that the second sale runs into.
  hall().advertise(0);
  pick_corn_for("box_2");
  EXPECT_EQ(ad_panel(), "Next free ad in time_lbl2=2 m  speedup_button | speedup_button | 2");
  EXPECT_EQ(game.caption("time_lbl2"), "2 m ");
  EXPECT_EQ(game.caption("speedup_button/price"), "2");
  game.picture("ui_market_sale_waiting");
  // Two taps in a row must pay only once: 150 - 2 leaves 148 gold, and a single command is sent.
  // The ad is ticked as soon as the wait is paid off.
  tap("speedup_button");
  tap_and_settle("speedup_button");
  EXPECT_TRUE(game.shown("check"));
  tap_and_settle("sale_btn");
  EXPECT_TRUE(game.shown("box_2/newspaper"));
  EXPECT_EQ(game.count("gold"), 148);
  EXPECT_EQ(link().sent.count("market_skip_ad_wait"), 1);
}

TEST_P(market, a_box_on_sale_is_advertised_and_taken_back) {
  // Two sales of 5 bring the corn from 30 down to 20. Taking the first back makes it 25 and costs
  // one gold.
  offer_corn(0);
  offer_corn(1);
  open();
  tap_and_settle("box_1");
  EXPECT_EQ(game.caption("items_count") + " " + game.caption("coins_count"), "x5 20");
  game.picture("ui_market_sale_edit");
  tap_and_settle("create_btn");
  EXPECT_TRUE(game.shown("box_1/newspaper"));

  tap("box_1");
  EXPECT_EQ(game.caption("advert_lbl"), "Your ad will be printed soon");
  game.run_for(5s);
  EXPECT_EQ(game.caption("advert_lbl"), "Your ad is in the newspaper");
  EXPECT_EQ(game.caption("time_lbl2"), "58 s");
  EXPECT_EQ(hall().advertised_boxes().back().owner_id, standin::server::player_id);
  tap_and_settle("donate_for_cancel_btn");
  EXPECT_TRUE(game.shown("box_1/add_btn"));
  EXPECT_EQ(game.count("corn"), 25);
  EXPECT_EQ(game.count("gold"), 149);

  // The silo holds 200 in all, so this much wheat fills it and leaves no room for returning corn.
  game.set_count("wheat", 200);
  shed_kind full_shed = shed_kind::none;
  game.get<standin::engine_dialogs>().shed_overfill_opener = [&](shed_kind shed) { full_shed = shed; };
  tap_and_settle("box_2");
  EXPECT_TRUE(game.shown("image_trashcan_gray") && game.shown("speedup_button"));
  game.picture("ui_market_sale_edit_waiting");
  // The wait for the next ad is still running, so this tap must send nothing and the count of
  // market_advertise stays at 1 from the first box. The tap after it is turned down for want of
  // room, and the goods stay in their box.
  tap("create_btn");
  tap_and_settle("donate_for_cancel_btn");
  EXPECT_EQ(full_shed, shed_kind::silo);
  EXPECT_TRUE(game.shown("box_2/item_icon"));
  EXPECT_EQ(link().sent.count("market_advertise"), 1);
}

TEST_P(market, only_every_second_report_rebuilds_and_a_refusal_is_shown_whichever_comes_next) {
  open();
  game.settle();
  // The second round sends one more report before the refusal. That shifts the count by one, so
  // the refusal meets both a report that rebuilds and one that does not.
  for (int round = 0; round < 2; ++round) {
    int rebuilds = 0;
    for (int reports = 0; reports < 2; ++reports) {
      // What find() returns turns false once its widget is gone. That is how a rebuild is noticed:
      // the new box_1 is another widget than the old one. Two reports in a row must replace it
      // exactly once, whichever of them does it.
      const auto box = game.find("box_1");
      game.server().changed();
      game.step();
      rebuilds += !box;
    }
    EXPECT_EQ(rebuilds, 1);

    pick_corn_for("box_1");
    if (round == 1) game.server().changed();
    link().refuse_next("market_sell");
    tap_and_settle("sale_btn");
    // After a refusal the box is free again and all 30 pieces are back.
    EXPECT_TRUE(game.shown("box_1/add_btn"));
    EXPECT_EQ(game.count("corn"), 30);
  }
}

TEST_P(market, a_rebuild_waits_for_the_finger_so_that_the_tap_still_counts) {
  open();
  game.settle();
  const auto box = game.find("box_1");
  const screen_point point = game.reach("box_1");
  game.press(point);
  // Two reports are sure to ask for a rebuild, as every second one does. If it were carried out
  // now, the pressed box would vanish and the release would hit nothing. So the old widget has to
  // live until the finger is lifted, and is replaced only then.
  for (int reports = 0; reports < 2; ++reports) {
    game.server().changed();
    game.run_for(0.2s);
  }
  EXPECT_TRUE(box);
  game.release(point);
  EXPECT_TRUE(game.shown("ui_market_sale"));
  game.run_for(0.2s);
  EXPECT_FALSE(box);
}

TEST_P(market, a_box_is_added_for_gold_and_scrolled_to) {
  // The box costs 6, which leaves one gold and makes the next one too dear.
  game.set_count("gold", 7);
  open();
  scroll_to_end();
  game.picture("ui_market_control_boxes");
  tap_and_settle(gold_box());
  EXPECT_EQ(game.count("gold"), 1);
  EXPECT_TRUE(game.shown("box_4/add_btn"));

  // With four own slots the gold box is number 6 on both devices, after the friends' box at 5. The
  // lack of gold is noticed before anything is sent, so the count below stays at 1.
  tap_and_settle("box_6");
  EXPECT_TRUE(game.shown("ui_not_enough_gold"));
  EXPECT_EQ(link().sent.count("market_add_slot"), 1);
}

TEST_P(market, a_box_is_earned_with_friends) {
  open();
  EXPECT_EQ(game.caption(friends_box() + "/info_text"), "+2");
  tap(friends_box());
  EXPECT_THAT(game.caption("ui_message_box/text"), HasSubstr("Bring 2 more"));
  EXPECT_EQ(
      message_box_text(game),
      "One more box | Friends in the game: 4. Bring 2 more to get a free box. Invite them now? | Yes | No |");
  tap("btn1");
  tap("ui_add_friends_dlg/close_button");

  // These two make up the number that was missing. The new slot is box_4 on both devices, in the
  // place where one of the control boxes stood before.
  for (const auto* id : {"3001", "3002"}) game.server().get<standin::people>().find(id)->is_friend = true;
  game.server().changed();
  game.run_for(0.1s);
  EXPECT_TRUE(game.shown("box_4/add_btn"));
}

// The hub learns from the market which network the player is on, and how to sign in to the others.
TEST_P(market, the_friends_hub_signs_in_through_the_market_and_then_invites) {
  auto& accounts = game.get<standin::network_accounts>();
  accounts.secondary_logged = false;
  // Signing in leads out of the hub, so every step has to come in again through the friends' box
  // and the "Yes" of its message.
  const auto open_hub = [&] {
    tap(friends_box());
    tap("btn1");
  };
  open();
  open_hub();
  tap("invite_facebook");
  EXPECT_EQ(game.caption("ui_native_message_box/text"), "Connect to Facebook");
  tap_and_settle("ui_native_message_box/ok_button");
  EXPECT_EQ(accounts.current, network_id::facebook);

  open_hub();
  // The same button now opens the invitations, because the first round has made Facebook the
  // current network.
  tap("invite_facebook");
  EXPECT_TRUE(game.shown("ui_invite_facebook"));
  tap_and_settle("ui_invite_facebook/close_button");

  open_hub();
  tap("invite_gc");
  EXPECT_EQ(message_box_text(game), "- | Connect to Game Center | Yes | No |");
  tap_and_settle("btn1");
  EXPECT_TRUE(accounts.secondary_logged);
}

TEST_P(market, the_friends_box_counts_the_friends_still_wanted_down_and_past_zero) {
  // If the server gave a box for the friends, a new count would begin. Without it the number keeps
  // falling from 2 by one for each friend, and the plus sign stays in front even of -1.
  hall().grants_boxes_for_friends = false;
  open();
  for (const auto& [joining, wanted] :
       {std::pair("3001", "+1"), std::pair("3002", "+0"), std::pair("3003", "+-1")}) {
    game.server().get<standin::people>().find(joining)->is_friend = true;
    game.server().changed();
    game.run_for(0.1s);
    // Only every second report rebuilds the boxes, so each new friend takes two reports to be sure
    // that the label is fresh.
    game.server().changed();
    game.run_for(0.1s);
    EXPECT_EQ(game.caption(friends_box() + "/info_text"), wanted) << "with " << joining;
  }
}

TEST_P(market, a_buyer_who_is_no_friend_has_a_strangers_badge) {
  // The second farm's third box was sold to this person. Without the friendship neither name,
  // level nor picture may show.
  game.server().get<standin::people>().find("2003")->is_friend = false;
  open_at("2001");
  EXPECT_EQ(concat(game.caption("box_3/name_lbl"), " ", game.caption("box_3/star_count"), " ",
                   game.texture("box_3/user_photo")),
            "Player ? default_avatar");
}

TEST_P(market, the_player_travels_the_ring_and_comes_home) {
  // On Facebook the market is headed by the player's own name, and not by that of the farm.
  game.get<standin::network_accounts>().current = network_id::facebook;
  open();
  EXPECT_EQ(game.caption("header_lbl"), "Market: Sam Rivers");
  // Starting from the far end gives the later check of the position its meaning: arriving at
  // another farm must put the list back at its beginning.
  scroll_to_end();
  tap_and_settle("next_btn_container");
  EXPECT_EQ(game.caption("header_lbl"), "Market: Mery");
  EXPECT_EQ(ring(), "Home | Anna Miller");
  EXPECT_EQ(game.caption("prev_btn_container/star_count"), "12");
  EXPECT_EQ(game.texture("prev_btn_container/user_photo"), "https://avatars.example/1001");
  EXPECT_TRUE(game.shown("next_btn_container/important"));
  EXPECT_EQ(list().scroll_position().x, 0);
  EXPECT_GT(journal().quest_events.count("tutorial:bye_jill_back_home 1"), 0);

  tap_and_settle("next_btn_container");
  EXPECT_EQ(ring(), "Mery | Boris Orlov");
  EXPECT_EQ(game.caption("prev_btn_container/star_count"), "20");
  EXPECT_EQ(game.texture("prev_btn_container/user_photo"), "jill_1");
  EXPECT_EQ(game.caption("next_btn_container/star_count"), "9");
  EXPECT_EQ(game.texture("next_btn_container/user_photo"), "default_avatar");
  game.picture("ui_market_friend");

  // Anna's farm is the second stop on the ring, so two steps back pass Mery and end at home.
  for (int moves = 0; moves < 2; ++moves) tap_and_settle("prev_btn_container");
  EXPECT_TRUE(game.engine().native().is_user_xml());
  EXPECT_TRUE(game.shown("box_1/add_btn"));
}

TEST_P(market, a_friends_goods_are_bought_once_and_only_within_level_and_means) {
  open_at("2001");
  // The second tap comes before the answer to the first. It must not buy again, and neither may
  // the tap on the sold box further down: one command is sent in all.
  tap("box_1");
  tap_and_settle("box_1");
  EXPECT_TRUE(game.shown("box_1/sold_group"));
  EXPECT_EQ(game.caption("box_1/name_lbl") + " " + game.caption("box_1/star_count"), "Sam Rivers 12");
  EXPECT_EQ(game.texture("box_1/user_photo"), "https://avatars.example/1001");
  game.picture("ui_market_bought");
  tap_and_settle("box_1");
  EXPECT_EQ(game.count("wheat"), 35);
  EXPECT_EQ(game.count("coins"), 4940);
  EXPECT_EQ(link().sent.count("market_buy"), 1);

  tap("box_2");
  EXPECT_THAT(game.caption("ui_message_box/text"), HasSubstr("higher level"));
  EXPECT_EQ(message_box_text(game), "Not just yet | You need a higher level to buy these goods. | Ok | - |");
  tap("btn1");
  // Both limits are tried at their very edge. Level 4 is enough for the butter, 84 coins are one
  // too few, and 85 buy the two pieces.
  game.server().home().level = 4;  // Exactly the butter's level,
  game.set_count("coins", 84);
  tap_and_settle("box_4");
  EXPECT_TRUE(game.shown("ui_add_coins"));
  EXPECT_EQ(game.count("butter"), 6);
  tap("ui_add_coins/ok_button");
  game.set_count("coins", 85);  // and exactly its price.
  tap_and_settle("box_4");
  EXPECT_EQ(game.count("butter"), 8);
}

TEST_P(market, a_late_profile_fills_its_badge_and_answers_after_the_close_do_no_harm) {
  link().hold("query_users");
  open_at("2001");
  // The picture is set while the query is held, so it reaches the badge only with the late answer.
  game.server().get<standin::people>().find("2002")->avatar_url = "https://avatars.example/boris";
  link().release("query_users");
  game.settle();
  EXPECT_EQ(game.texture("next_btn_container/user_photo"), "https://avatars.example/boris");

  game.server().get<standin::people>().find("2002")->avatar_url = "";
  tap("ui_market/close_button");
  open();
  // The purchase is still on its way when the dialog closes. Its answer then finds no dialog, but
  // the wheat has to arrive all the same.
  tap("box_1");
  tap_and_settle("ui_market/close_button");
  EXPECT_EQ(game.count("wheat"), 35);
}

// The engine keeps one action for all profile queries, so a later badge must not take an earlier one's place.
TEST_P(market, every_badge_that_waits_for_a_profile_gets_its_picture) {
  auto& people = game.server().get<standin::people>();
  people.find("2003")->avatar_url = "";
  // While the queries are held, two badges wait at the same time: the one of the next friend and
  // the one of the buyer in box_3. Both must be filled after the release.
  link().hold("query_users");
  open_at("2001");
  people.find("2002")->avatar_url = "https://avatars.example/boris";
  people.find("2003")->avatar_url = "https://avatars.example/clara";
  link().release("query_users");
  game.settle();
  EXPECT_EQ(game.texture("next_btn_container/user_photo"), "https://avatars.example/boris");
  EXPECT_EQ(game.texture("box_3/user_photo"), "https://avatars.example/clara");
}

TEST_P(market, the_tutorial_locks_the_control_boxes_and_the_ring_and_a_low_level_hides_it) {
  game.get<standin::engine_dialogs>().intro_movie_playing = true;
  game.server().get<standin::quest_book>().activate(10066);
  open();
  // During this quest each control answers with a tooltip alone. One open dialog means that the
  // market stays and nothing came on top of it, and the last check that the player never left
  // home.
  for (const auto& control : {friends_box(), std::string("next_btn_container")}) {
    tap_and_settle(control);
    EXPECT_TRUE(game.shown("tooltip"));
    EXPECT_EQ(game.open_dialog_count(), 1);
    EXPECT_TRUE(game.engine().native().is_user_xml());
  }

  tap("ui_market/close_button");
  // One level below the minimum, the ring's buttons are not there at all.
  game.server().home().level = hall().terms().min_level - 1;
  open();
  EXPECT_FALSE(game.shown("prev_btn_container") || game.shown("next_btn_container"));
}

}  // namespace
}  // namespace brek::test
