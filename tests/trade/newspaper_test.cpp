/*
 * Opens the newspaper from the mailbox and checks what its pages show, how the deal of the day is
 * bought, and how an ad leads to its market. The fixture puts a known deal and a known set of ads
 * on the server before the book is opened, as the tests rely on which cell an entry falls into.
 * Entries run in a fixed order, first the deal, then the ads, then the Facebook cell, and fill the
 * pages from page 1 on behind the cover. Some tests hold or refuse a command to look at the time
 * before its answer.
 */
#include "core/barn_helper.h"
#include "engine/book_view.h"
#include "engine/concat.h"
#include "engine/game_state.h"
#include "engine/windows.h"
#include "standin/scene/farm_view.h"
#include "standin/server/newsroom.h"
#include "standin/server/promotion_book.h"
#include "standin/server/quest_book.h"
#include "standin/windows/engine_dialogs.h"
#include "standin/windows/node.h"
#include "support/game_test.h"
#include "trade/message_box_text.h"
#include "trade/newspaper/newspaper_entries.h"

namespace brek::test {
namespace {

// Both paths lie on page 1: the deal is the first entry when there is one, and the first ad comes
// right after it, or takes its place.
constexpr std::string_view deal_cell = "page_1/newspaper_offer_container";
constexpr std::string_view first_ad = "page_1/newspaper_news_container";
constexpr std::string_view buy_command = brek_promo_materials_buy::class_name;

// The base decides how often a test runs: with device_test on both devices, with game_test just
// once. As the base depends on the template's parameter, its members are only found through a
// using declaration, this-> or the template keyword.
template <class Base>
class newspaper_fixture : public Base {
 protected:
  using Base::game;

  // Four axes, for 15 in place of 20.
  newspaper_fixture() { offer() = {.item_id = game.type_id("axe"), .count = 4, .sale_percent = 25}; }

  materials_promotion& promotion() {
    return *game.server().template get<standin::promotion_book>().current.materials;
  }
  material_offer& offer() { return promotion().offers.front(); }
  book_view& paper() { return *game.find("paper").template as<book_view>(); }

  // In place of the markets' ads.
  void serve(std::vector<newspaper_response> edition) {
    // The handler set below only agrees and touches nothing, so the edition stays exactly as given
    // here.
    game.server().template get<standin::newsroom>().edition = std::move(edition);
    game.server().template handle<brek_newspaper_get_ads_command>([](const auto&) { return true; });
  }

  void serve_ads_of(std::initializer_list<const char*> user_ids) {
    std::vector<newspaper_ad> ads;
    for (const char* user_id : user_ids) {
      // The ads are numbered from 0 in the order of the list, and each offers six eggs for 70.
      ads.push_back({static_cast<int>(ads.size()), user_id, {game.type_id("egg"), 6, 70}});
    }
    serve({{"newspaper_ads", ads}});
  }

  void open() {
    // One second covers both the loading and the first turn of the pages. After 0.6 s the book is
    // there but still moving, and does not react to taps on its cells.
    game.tap_object("mailbox");
    game.run_for(1s);
  }

  // Forward for 1 and back for -1.
  void turn(int direction) {
    const rectangle rect = paper().screen_rect();
    // The drag goes over a third of the paper's width and ends in the middle. On a paper 600 wide,
    // a turn forward starts 200 to the right of the centre and one back starts 200 to the left of
    // it. Both stay a quarter of the height below the centre.
    const screen_point reach{direction * rect.w / 3, rect.h / 4};
    game.drag(rect.center() + reach, rect.center() + screen_point{0, reach.y});
    game.run_for(0.6s);
  }

  void buy_deal() {
    // The answer is not waited for, so a test can close the newspaper or tap again while the
    // purchase is still open.
    game.tap(deal_cell);
    game.tap("btn1");
  }

  int purchase_events() { return this->journal().quest_events.count(":purchase_promo_material 1"); }
};

using newspaper = newspaper_fixture<device_test>;
ON_BOTH_DEVICES(newspaper);
using newspaper_edges = newspaper_fixture<game_test>;

TEST(newspaper_rules, page_counts_and_deal_prices) {
  // The count includes the cover, is even, and lies between 4 and 10. Seven entries on a phone
  // need four pages of two; with the cover that makes five, rounded up to 6. Twenty-two entries
  // would need 12 pages, but the book stops at 10.
  const struct {
    page_format format;
    int entries;
    int pages;
  } books[] = {{phone_pages, 1, 4},   {phone_pages, 5, 4},  {phone_pages, 7, 6},
               {phone_pages, 22, 10}, {tablet_pages, 5, 4}, {tablet_pages, 61, 10}};
  for (const auto& book : books) EXPECT_EQ(book.format.page_count(book.entries), book.pages) << book.entries;

  // Half a coin is dropped: 29 at 50 percent off is 14.5 and becomes 14.
  const int prices[][3] = {{200, 25, 150}, {29, 50, 14}, {30, 50, 15}, {0, 50, 0}};
  for (const auto [old_price, percent, price] : prices) EXPECT_EQ(deal_price(old_price, percent), price);
}

std::string entry_in(const widget& cell) {
  // Visibility is asked first, so an empty place gives a dot whatever its tag is. A visible cell
  // with a tag not known here is named in the text and makes the comparison fail.
  if (!cell.visible()) return ".";
  if (cell.tag() == "newspaper_offer_container") return "D";
  if (cell.tag() == "newspaper_fb_container") return "F";
  if (cell.tag() == "newspaper_news_container") return cell.find_child("gold_label")->caption();
  return concat("unfilled ", cell.tag());
}

// Which entry each cell of each page shows: "D" the deal, an ad by its price, "F" the Facebook cell, "."
// none.
TEST(newspaper_pages, each_page_shows_its_own_entries_up_to_the_last_that_the_book_has_room_for) {
  const struct {
    device_kind device;
    bool deal;
    int ads;
    std::string_view book;
  } cases[] = {
      {device_kind::phone, false, 0, "F . | . . | . ."},
      {device_kind::phone, true, 3, "D 1 | 2 3 | F ."},
      {device_kind::phone, true, 20, "D 1 | 2 3 | 4 5 | 6 7 | 8 9 | 10 11 | 12 13 | 14 15 | 16 17"},
      {device_kind::tablet, true, 3, "D 1 2 3 F . | . . . . . . | . . . . . ."},
      {device_kind::tablet, false, 60,
       "1 2 3 4 5 6 | 7 8 9 10 11 12 | 13 14 15 16 17 18 | 19 20 21 22 23 24 | 25 26 27 28 29 30 | "
       "31 32 33 34 35 36 | 37 38 39 40 41 42 | 43 44 45 46 47 48 | 49 50 51 52 53 54"},
  };
  for (const auto& [device, deal, ads, expected] : cases) {
    // The device is fixed when the driver is made, so every case needs a game of its own.
    game_driver game({.device = device});
    auto& offer = game.server().get<standin::promotion_book>().current.materials->offers.front();
    offer = {.item_id = game.type_id("axe"), .count = 4, .sale_percent = 25};
    if (!deal) offer.state = material_offer::state_bought;
    std::vector<newspaper_ad> edition;
    // The price of an ad is its number, so the text of the book shows at once which ad has landed
    // where.
    for (int ad = 1; ad <= ads; ++ad) edition.push_back({ad, "-42", {game.type_id("egg"), 1, ad}});
    game.server().get<standin::newsroom>().edition = {{"newspaper_ads", edition}};
    game.server().handle<brek_newspaper_get_ads_command>([](const auto&) { return true; });
    game.tap_object("mailbox");
    game.run_for(1s);

    const std::size_t cells = device == device_kind::tablet ? 6 : 2;
    std::string book;
    // The count starts behind the cover and ends at the first page that does not exist. A phone's
    // full book has nine such pages of two cells: the deal and 17 of the 20 ads fit, and the
    // Facebook cell at the end is left out.
    for (int page = 1; game.find(concat("page_", page)); ++page) {
      // Filling a cell tags it with the name of its layout.
      const auto& places = standin::node_of(game.at(concat("page_", page))).children();
      for (std::size_t place = 0; place < cells; ++place) {
        book += concat(book.empty() ? "" : place == 0 ? " | " : " ", entry_in(*places.at(place)));
      }
    }
    EXPECT_EQ(book, expected) << ads << " ads on the " << (cells == 6 ? "tablet" : "phone");
    EXPECT_EQ(game.problems(), std::vector<std::string>());
  }
}

TEST_P(newspaper, opens_at_page_two_and_turns_its_pages) {
  game.tap_object("mailbox");
  // Until the ads have come, the spinner stands in place of the book.
  EXPECT_TRUE(game.shown("circle_progress") && !game.shown("paper"));
  game.run_for(1s);
  EXPECT_FALSE(game.shown("circle_progress"));
  EXPECT_EQ(paper().get_current_page(), 2);
  EXPECT_TRUE(game.shown(deal_cell) && game.shown("page_2"));
  game.picture("ui_mailbox_dlg");

  turn(1);
  EXPECT_TRUE(game.shown("page_3") && !game.shown("page_1"));
  // The first turn back undoes the one forward, the second reaches the cover, and the third finds
  // nothing left to turn.
  turn(-1);
  turn(-1);
  turn(-1);
  EXPECT_EQ(paper().get_current_page(), 0);
  game.picture("ui_mailbox_dlg_cover");
  EXPECT_EQ(journal().sounds.count("mail_paper"), 5);
  EXPECT_EQ(game.open_dialog_count(), 1);
}

TEST_P(newspaper, an_ad_leads_to_its_market_and_is_marked_from_then_on) {
  serve_ads_of({"2001"});
  game.tap_object("mailbox");
  // This is long enough for the cells to be filled, but the book is still turning, so the first
  // tap on the ad must have no effect.
  game.run_for(0.6s);
  const auto label = [&](std::string_view tag) { return game.caption(concat(first_ad, "/", tag)); };
  EXPECT_EQ(concat(label("sum_label"), " for ", label("gold_label")), "6 for 70");
  const object_info* egg = game.engine().object_factory().get_object_info_by_type_name("egg");
  EXPECT_EQ(label("produkt_label"), egg->description);
  EXPECT_EQ(game.texture(concat(first_ad, "/product_item_icon")), egg->shop_image_path);
  game.tap(first_ad);
  EXPECT_FALSE(game.find("ui_market")) << "the page was still turning";

  game.run_for(0.5s);
  game.tap(first_ad);
  game.settle();
  EXPECT_EQ(game.engine().native().owner_id(), "2001");
  // The one open dialog is the friend's market, so the newspaper has closed itself on the way.
  EXPECT_EQ(game.open_dialog_count(), 1);
  game.tap("ui_market/close_button");

  // The mark for a visited ad shows when the newspaper is opened again, and for that the player
  // has to be back at the own farm.
  game.engine().native().back_home();
  game.settle();
  open();
  EXPECT_EQ(game.texture("news_container_img"),
            game.is_tablet() ? "news_container_2_ipad" : "news_container_2");
  game.picture("ui_mailbox_dlg_visited");
  game.tap("newspaper_fb_container");
  EXPECT_TRUE(game.shown("ui_native_message_box"));
}

TEST_P(newspaper, the_deal_is_bought_once_and_then_leaves_the_book) {
  serve_ads_of({"2001"});
  open();
  EXPECT_EQ(game.caption("old_price") + " " + game.caption("new_price"), "20 15");
  EXPECT_EQ(game.caption("discount_label") + " " + game.caption("sum_lbl"), "25% 4x");
  EXPECT_EQ(game.texture("goods_image"),
            game.engine().object_factory().get_object_info_by_type_name("axe")->shop_image_path);
  // The purchase is held open to try the deal cell twice more, once before the answer and once
  // right after it. Neither tap may bring up the question again, so only the newspaper is open in
  // the end.
  link().hold(buy_command);
  game.tap(deal_cell);
  // The button's text ends in a blank because the price stands in a label of its own, which is
  // checked next.
  EXPECT_EQ(message_box_text(game),
            "Deal of the Day | Would you like to buy this special offer? | Buy them for  | - | axe=4");
  EXPECT_EQ(game.caption("btn1_big_text"), "15");
  EXPECT_TRUE(game.shown("btn1_bucks") && game.shown("ui_message_box/close_button"));
  game.picture("ui_mailbox_dlg_deal");
  game.tap("btn1");
  game.tap(deal_cell);
  link().release(std::string(buy_command));
  game.settle();
  game.tap(deal_cell);
  EXPECT_EQ(game.open_dialog_count(), 1);

  // The sold deal stays in view for a moment and is then taken out. The ad and the Facebook cell
  // move up on page 1, and the deal is still missing when the book is opened anew.
  game.run_for(1.3s);
  EXPECT_FALSE(game.find(deal_cell));
  EXPECT_TRUE(game.shown(first_ad) && game.shown("page_1/newspaper_fb_container"));
  game.tap("ui_mailbox_dlg/close_button");
  open();
  EXPECT_FALSE(game.find(deal_cell));

  // Four axes are added to five and 15 gold is taken from 150, with one quest event for the whole
  // deal.
  EXPECT_EQ(std::tuple(game.count("axe"), game.count("gold"), purchase_events()), std::tuple(9, 135, 1));
  EXPECT_EQ(game.get<standin::farm_view>().drops.count("axe=4 gold=-15"), 1);
  EXPECT_EQ(journal().statistics.count("actions newspaper_buy axe 15"), 1);
  EXPECT_EQ(journal().social_actions.count("tools_pack:buy og_tools_pack item=axe"), 1);
}

TEST_F(newspaper_edges, a_paid_deal_counts_however_the_newspaper_closes) {
  offer().item_id = game.type_id("plank");
  open();
  buy_deal();
  // The newspaper does not close while the purchase is under way. It remembers the wish, and two
  // seconds later it is gone and the purchase has been counted.
  game.tap("ui_mailbox_dlg/close_button");
  EXPECT_TRUE(game.shown("ui_mailbox_dlg"));
  game.run_for(2s);
  EXPECT_EQ(std::pair(game.open_dialog_count(), purchase_events()), std::pair(0, 1));

  // Setting the state back puts the same deal on offer again for the second half.
  offer().state = 0;
  open();
  buy_deal();
  // This closes the newspaper without asking it, and the purchase must still arrive and count. Two
  // deals of four planks have then been added to the first three.
  game.engine().windows().close_all_modals();
  game.run_for(2s);
  EXPECT_EQ(std::pair(game.count("plank"), purchase_events()), std::pair(11, 2));
  // Unlike the axe, planks are not announced to the social network.
  EXPECT_TRUE(journal().social_actions.lines().empty());
}

TEST_F(newspaper_edges, nothing_is_bought_without_room_or_gold_or_against_a_refusal) {
  // An empty value means that no shed was reported, which none of the real kinds could express.
  std::optional<shed_kind> full_shed;
  game.get<standin::engine_dialogs>().shed_overfill_opener = [&](shed_kind shed) { full_shed = shed; };
  // Both gold and room are short here, one gold below the price and the barn full of milk. The
  // barn is reported, and no question about gold is opened, so room is checked first.
  game.set_count("gold", 14);
  game.set_count("milk", 200);
  open();
  buy_deal();
  EXPECT_EQ(full_shed, shed_kind::barn);
  EXPECT_EQ(game.open_dialog_count(), 1);

  // One place left is room enough; only the gold is short.
  full_shed.reset();
  const object_info* axe = game.engine().object_factory().get_object_info_by_type_name("axe");
  // If 5 places are free, 4 more milk leave exactly one. That is enough to get past the check for
  // room, even though the deal has four axes.
  game.set_count("milk", game.count("milk") + get_barn_free_place_for_item(game.engine(), axe) - 1);
  game.step();
  buy_deal();
  EXPECT_FALSE(full_shed);
  EXPECT_EQ(message_box_text(game), "Not enough bucks | You don't have enough bucks. Buy some? | Yes | No |");
  game.tap("btn1");
  game.tap("ui_add_bucks/ok_button");
  EXPECT_EQ(link().sent.count(buy_command), 0);

  game.set_count("milk", 0);
  game.set_count("gold", 15);
  link().refuse_next(buy_command);
  // Only the first attempt is refused, and it must leave all 15 gold in place. The second goes
  // through and spends them, which shows that a refusal does not block the deal.
  for (const int gold_left : {15, 0}) {
    buy_deal();
    game.settle();
    EXPECT_EQ(game.count("gold"), gold_left);
  }
}

TEST_F(newspaper_edges, shows_no_deal_that_has_ended_or_is_unknown_and_needs_no_ads_list) {
  // This edition has a list under another name and no ads, so there is no advertiser to ask about
  // and no profile query may be sent.
  serve({{"something_else"}});
  offer().item_id = 999;
  open();
  EXPECT_FALSE(game.find(deal_cell));
  EXPECT_TRUE(game.shown("page_1/newspaper_fb_container"));
  EXPECT_EQ(link().sent.count("query_users"), 0);

  offer().item_id = game.type_id("axe");
  // The two entries are the deal and the Facebook cell.
  EXPECT_EQ(collect_entries(game.engine()).size(), 2U);
  // A deal whose end is exactly now has already ended, which leaves the Facebook cell alone.
  promotion().offer_time_end = game.server().now();
  EXPECT_EQ(collect_entries(game.engine()).size(), 1U);
}

TEST_F(newspaper_edges, names_its_advertisers_once_their_profiles_have_come) {
  offer().state = material_offer::state_bought;
  // With no deal the ads start in the first cell, two to a page: page 1 begins with -42, page 2
  // with 2001 and page 3 with 3003. These are the names that name_on() finds, as it takes the
  // first label of a page.
  serve_ads_of({"-42", "-7", "2001", "-7", "3003"});
  link().hold("query_users");
  open();
  const auto name_on = [&](int page) {
    return game.at(concat("page_", page)).find_child("farm_name_label")->caption();
  };
  // While the query is held, two names are known already. The third advertiser stands as "A
  // farmer" until the profile comes.
  EXPECT_EQ(std::tuple(name_on(1), name_on(2), name_on(3)), std::tuple("Mery", "Anna Miller", "A farmer"));
  EXPECT_TRUE(game.shown("page_2/exclamation_mark_icon"));
  EXPECT_FALSE(game.shown("page_1/exclamation_mark_icon"));

  link().release("query_users");
  game.settle();
  EXPECT_EQ(name_on(3), "Hugo");
  EXPECT_EQ(game.texture("page_3/user_photo"), "https://avatars.example/3003");
  // The negative ids are left out of the query, and the others keep the order of the ads.
  EXPECT_EQ(advertisers_to_query(collect_entries(game.engine()), phone_pages),
            (std::vector<std::string>{"2001", "3003"}));
}

TEST_F(newspaper_edges, turns_its_spinner_while_loading_and_shows_a_default_avatar_until_the_picture_comes) {
  // The advertiser of the first cell of a page.
  const auto photo_on = [&](int page) { return game.at(concat("page_", page)).find_child("user_photo"); };
  // This is the picture really on display, while texture_name() gives the one that was asked for.
  // The two differ as long as the download is running, and the checks on page 1 depend on that.
  const auto picture_on = [&](int page) { return standin::node_of(*photo_on(page)).shown_picture(); };
  offer().state = material_offer::state_bought;
  serve_ads_of({"2001", "-7", "-42"});
  link().hold("brek_newspaper_get_ads_command");
  game.tap_object("mailbox");
  game.run_for(0.3s);
  EXPECT_EQ(standin::node_of(game.at("circle_progress")).shown_picture(), "loading_indicator");
  game.picture("ui_mailbox_dlg_loading");
  link().release("brek_newspaper_get_ads_command");

  game.run_until([&] { return game.shown("paper"); }, "the book");
  EXPECT_EQ(photo_on(1)->texture_name(), "https://avatars.example/2001");
  EXPECT_EQ(picture_on(1), "default_avatar");
  game.settle();
  game.run_for(0.6s);
  EXPECT_EQ(picture_on(1), "remote_picture");
  // The advertiser on page 2 has a picture that comes with the game, so there is nothing to
  // download.
  EXPECT_EQ(picture_on(2), "jill_1");
}

TEST_F(newspaper_edges, closes_after_its_load_and_after_a_failed_one_and_below_level_three) {
  game.tap_object("mailbox");
  // The tap is heard but the dialog stays while the ads are loading. It closes by itself once they
  // are there, and does not wait for the profiles, which are held back on purpose.
  game.tap("ui_mailbox_dlg/close_button");
  EXPECT_EQ(journal().sounds.count("button_click"), 1);
  EXPECT_EQ(game.open_dialog_count(), 1);
  link().hold("query_users");
  game.run_for(0.4s);
  EXPECT_EQ(game.open_dialog_count(), 0);
  link().release("query_users");

  link().refuse_next("brek_newspaper_get_ads_command");
  open();
  EXPECT_EQ(game.caption("ui_message_box/text"), "Газета недоступна");
  game.tap("btn1");

  game.server().home().level = 2;
  open();
  EXPECT_EQ(game.caption("ui_message_box/text"), "The mailbox opens at level 3");
  EXPECT_EQ(game.open_dialog_count(), 1);
  // The two commands are the first load and the refused one. Below level 3 the mailbox gives its
  // message without asking the server, and no newspaper opens behind it.
  EXPECT_EQ(link().sent.count("brek_newspaper_get_ads_command"), 2);
}

TEST_F(newspaper_edges, every_cell_only_shows_a_tooltip_during_the_tutorial) {
  game.get<standin::engine_dialogs>().intro_movie_playing = true;
  game.server().get<standin::quest_book>().activate(10067);
  serve_ads_of({"2001"});
  open();
  // The deal, an ad and the Facebook cell are the three kinds of entry, and each would otherwise
  // open something of its own.
  for (const std::string_view cell : {deal_cell, first_ad, std::string_view("newspaper_fb_container")}) {
    game.tap(cell);
    EXPECT_TRUE(game.shown("tooltip")) << cell;
    // The wait leaves time for anything that might follow the tap with a delay, and keeps one
    // cell's tooltip from passing for the next one's.
    game.run_for(2.1s);
    EXPECT_TRUE(game.open_dialog_count() == 1 && game.shown("paper")) << cell;
  }
}

}  // namespace
}  // namespace brek::test
