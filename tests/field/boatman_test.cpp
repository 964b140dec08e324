/*
 * Plays the boatman's whole round on a running game: he moors, is hired, searches, offers goods,
 * delivers and rests. The tests tap the boat and his windows, then compare what is shown with the
 * server's books, which they also edit directly to reach a state quickly. Answers can be held or
 * refused at the link, to see what happens between a tap and its reply. Most checks need him
 * moored first, because taps and bubbles depend on it. Later tests cover dialog locks, a changed
 * network and his first arrival on a new farm.
 */
#include <cmath>

#include "field/boatman/ui_hunter.h"
#include "field/boatman/ui_hunter_search.h"
#include "standin/client/boatman_agent.h"
#include "standin/client/network_accounts.h"
#include "standin/client/server_link.h"
#include "standin/scene/camera.h"
#include "standin/scene/farm_view.h"
#include "standin/server/quest_book.h"
#include "standin/windows/engine_dialogs.h"
#include "support/allocations.h"
#include "support/field_actors.h"
#include "support/game_test.h"
#include "support/test_dialog.h"

namespace brek::test {
namespace {

// Adds the boatman to whichever game fixture is given, so the same helpers serve the tests for
// both devices and those for one.
template <class Test>
class with_boatman : public Test {
 protected:
  explicit with_boatman(game_setup setup = {}) : Test(std::move(setup)) {
    // The actor is fetched from the game layer once the base has built the game. Casting to a
    // reference throws if the layer holds another kind of actor, so fisher is not null in a test.
    game.template get<standin::game_host>().call(
        [this](game_layer& layer) { fisher = &dynamic_cast<boatman_actor&>(layer.npc_fisher()); });
  }

  void wait_for_mooring() {
    // is_stay turns true during a step, and one further step is run before the test looks at him.
    game.run_until([this] { return fisher->is_stay(); }, "the boat to moor");
    game.step();
  }
  void tap_boat() { tap_actor(game, "boatman"); }
  // Writes the hire straight into the server's books: no gold is spent and no hire command is
  // sent.
  void hire_him() { books.hired_until = game.server().now() + 24h; }
  // Has him come back with three boxes of the item, and opens his dialog.
  void open_goods(std::string_view item) {
    hire_him();
    // A failed assertion leaves this helper alone; the calling test still runs on.
    ASSERT_TRUE(books.search(game.type_id(item)));
    wait_for_mooring();
    tap_boat();
  }

  // Needs the boat to exist, since object() is used without a check.
  bool shows(std::string_view model) { return fisher->object()->is_model_visible(model); }
  standin::animated_model& part(std::string_view model) {
    auto* found = actor(game, "boatman").find_model(model);
    // Throwing gives a failing test a readable reason, as a reference cannot stand for a missing
    // model.
    if (!found) throw std::runtime_error(concat("the boat has no ", model));
    return *found;
  }
  std::string skin(std::string_view model, std::string_view slot) {
    const auto& skins = part(model).skins;
    const auto found = skins.find(slot);
    // A slot without a skin reads as empty text, so a comparison fails instead of the lookup.
    return found == skins.end() ? "" : found->second;
  }
  // The picture in the bubble over him, which the engine is also told of.
  std::string bubble() {
    // A hidden bubble counts as no picture, whatever skin it last had.
    if (!shows("bubble")) return "";
    const auto& agent = game.template get<standin::boatman_agent>();
    EXPECT_EQ(skin("bubble", "npc_bubble.png_1"), "npc_bubble");
    EXPECT_EQ(std::tuple(agent.bubble_bg_icon, agent.bubble_thought_icon),
              std::tuple(std::string("npc_bubble"), skin("bubble", "bubble_example.png_1")));
    return skin("bubble", "bubble_example.png_1");
  }
  std::string picture_of(std::string_view type_name) {
    return game.engine().object_factory().get_object_info_by_type_name(type_name)->shop_image_path;
  }
  int boat_sleep_sounds() {
    const auto& sounds = game.template get<standin::journal>().sounds;
    return sounds.count("boat_sleep_1") + sounds.count("boat_sleep_2");
  }
  const standin::recent_lines& drops() { return game.template get<standin::farm_view>().drops; }

  using Test::game;
  ui_utils ui{game.engine()};
  // A reference to the server's own record: what a test writes here is what the game will be told.
  standin::boathouse& books = game.server().template get<standin::boathouse>();
  boatman_actor* fisher = nullptr;
};

using boatman_cycle = with_boatman<device_test>;
ON_BOTH_DEVICES(boatman_cycle);

TEST_P(boatman_cycle, goes_from_hire_through_search_goods_and_delivery_to_rest) {
  game.run_until([this] { return fisher->is_moving_in(); }, "the boat to set out");
  EXPECT_EQ(part("main").animation(), "walk_in");
  // While he is under way a tap on the berth gives a hint and opens no window.
  game.tap_object("berth");
  EXPECT_EQ(game.caption("tooltip"), "The boatman is on his way");
  wait_for_mooring();
  EXPECT_EQ(part("main").animation(), "idle");
  EXPECT_EQ(bubble(), "sale_bubble");
  tap_boat();
  EXPECT_EQ(game.caption("replic_text"), "Would you like to hire me?");
  EXPECT_EQ(game.caption("hire_cell_0/days_lbl"), "1 day");
  // From 35 to 25 is 28.6 percent off, rounded up to 29.
  EXPECT_EQ(game.caption("hire_cell_2/discount_lbl"), "-29%");
  EXPECT_EQ(game.caption("hire_cell_2/price") + " " + game.caption("hire_cell_2/new_price_lbl"), "35 25");
  EXPECT_FALSE(game.shown("hire_cell_1/discount_star") || game.shown("hire_cell_3/price") ||
               game.shown("timer_text_lbl"));
  // Each row: its days, its price, and the new price of a discount.
  const std::tuple<std::string_view, std::string_view, std::string_view> hire_rows[] = {
      {"1 day", "5", ""}, {"3 days", "12", ""}, {"10 days", "35", "25"}, {"", "", ""}};
  for (int row = 0; const auto& [days, price, promo] : hire_rows) {
    // row is captured by value, and the lambda is made anew in each pass, so the paths follow the
    // row being checked.
    const auto cell = [row](std::string_view tag) { return concat("hire_cell_", row, "/", tag); };
    SCOPED_TRACE(cell(""));
    // The last entry has no days: it stands for the row that declines, which has no price either.
    const bool is_offer = !days.empty();
    for (const auto* tag : {"days_lbl", "bucks_icon", "price"})
      EXPECT_EQ(game.shown(cell(tag)), is_offer) << tag;
    EXPECT_EQ(game.shown(cell("no_thanks_lbl")), !is_offer);
    for (const auto* tag : {"old_price_img", "discount_star", "new_price_lbl"})
      EXPECT_EQ(game.shown(cell(tag)), !promo.empty()) << tag;
    if (is_offer)
      EXPECT_EQ(game.caption(cell("days_lbl")) + "/" + game.caption(cell("price")), concat(days, "/", price));
    if (!promo.empty()) EXPECT_EQ(game.caption(cell("new_price_lbl")), promo);
    // A price without a discount is centred across its row, raised above where a discounted one stands.
    if (is_offer && promo.empty()) {
      const rectangle price_at = game.at(cell("price")).rect();
      const rectangle icon_at = game.at(cell("bucks_icon")).rect();
      // Left edge plus right edge equals the row's width exactly when both margins are the same:
      // in a row 100 wide, 30 and 70 add up to 100. Taking the minimum and maximum leaves open
      // whether the icon stands before or behind the price.
      EXPECT_NEAR(std::min(price_at.x, icon_at.x) + std::max(price_at.right(), icon_at.right()),
                  game.at(concat("hire_cell_", row)).rect().w, 1e-9);
      EXPECT_NEAR(price_at.y, game.at("hire_cell_2/price").rect().y + 14, 1e-9);
    }
    ++row;
  }
  game.picture("ui_hunter_hire");
  game.tap("hire_cell_2/item_btn");
  game.settle();
  // 150 gold less the reduced price of 25, not the full 35.
  EXPECT_EQ(game.count("gold"), 125);
  EXPECT_EQ(drops().count("gold=-25"), 1);
  EXPECT_EQ(journal().statistics.count("actions boatman 10 25"), 1);
  EXPECT_EQ(journal().social_actions.count("hunter:hire og_hunter"), 1);
  EXPECT_EQ(bubble(), "market_icon");

  // Now that he is hired, the same tap leads to the choice of an item. Its target panel stays
  // hidden until one is chosen.
  tap_boat();
  EXPECT_EQ(game.open_dialog_count(), 1);
  EXPECT_FALSE(game.shown("ui_hunter_target"));
  game.tap("cell_0/item_1");
  EXPECT_EQ(game.caption("target_name_lbl"), "Saw");
  EXPECT_EQ(game.texture("target_icon"), picture_of("saw"));
  game.run_for(1s);
  // The expected text is computed from the remaining time at this moment, so the running clock
  // does not upset the comparison.
  EXPECT_EQ(game.caption("timer_time_lbl"), ui.str_time(game.engine().brek_boatman().hire_time()));
  game.picture("ui_hunter_search");
  game.tap("search_btn");
  game.run_until([&] { return part("main").animation() == "walk_away"; }, "the boat to sail away", 2s);
  EXPECT_EQ(journal().sounds.count("boat_start"), 1);
  // Long enough for the boat to sail out of sight and for the search to be recorded.
  game.run_for(10s);
  EXPECT_EQ(journal().quest_events.count("tutorial:boatman_search_product 1"), 1);
  EXPECT_FALSE(shows("main"));
  game.tap_object("berth");
  EXPECT_EQ(game.caption("tooltip"), "The boatman is out searching");

  wait_for_mooring();
  EXPECT_EQ(bubble(), "saw");
  game.picture("boatman_moored");
  tap_boat();
  EXPECT_EQ(game.caption("replic_text"), "Look! Choose what you want");
  EXPECT_EQ(game.caption("timer_text_lbl"), "Hired for another");
  EXPECT_TRUE(game.shown("timer_time_lbl") && !game.shown("speedup_button"));
  EXPECT_EQ(game.caption("timer_time_lbl"), ui.str_time(game.engine().brek_boatman().hire_time()));
  for (int box = 1; box <= 3; ++box) {
    // The boxes are numbered from 1 in the window but the groups from 0 in the record.
    const auto [units, coins] = *books.record.get_group(box - 1);
    SCOPED_TRACE(box);
    EXPECT_EQ(game.caption(concat("box_", box, "/info_text")), concat("x", units));
    EXPECT_EQ(game.caption(concat("box_", box, "/count")), to_text(coins));
    EXPECT_EQ(game.texture(concat("box_", box, "/item_icon")), picture_of("saw"));
  }
  // Copied before the purchase, because the values are still needed after the server has changed
  // its record.
  const auto [count, price] = *books.record.get_group(1);
  EXPECT_EQ(game.caption("box_2/info_text"), concat("x", count));
  EXPECT_EQ(game.caption("box_2/count"), to_text(price));
  game.picture("ui_hunter_goods");
  game.tap("box_2/big_btn");
  // Everything up to settle is checked before the server's answer is awaited: he casts off on the
  // tap itself.
  EXPECT_EQ(journal().quest_events.count("tutorial:before_move_out 1"), 1);
  EXPECT_FALSE(fisher->is_stay());
  EXPECT_EQ(part("main").animation(), "walk_away");
  EXPECT_EQ(journal().sounds.count("boat_start"), 2);
  game.settle();
  EXPECT_EQ(game.count("coins"), 5000 - price);
  EXPECT_EQ(journal().quest_events.count("tutorial:boatman_buy_product 1"), 1);
  game.tap_object("berth");
  EXPECT_EQ(game.caption("tooltip"), "The boatman is bringing your goods");

  wait_for_mooring();
  // On delivery the cargo and a glow replace the bubble, and the cargo wears the picture of the
  // item bought.
  EXPECT_TRUE(shows("cargo_boat") && shows("ready_click_fx") && !shows("bubble"));
  EXPECT_EQ(skin("cargo_boat", "cargo_texture.png_1"), picture_of("saw"));
  EXPECT_EQ(part("ready_click_fx").animation(), "ready_in");
  // The glow has an opening animation that passes into a lasting one.
  game.run_for(1s);
  EXPECT_EQ(part("ready_click_fx").animation(), "ready");
  game.picture("boatman_delivery");
  tap_boat();
  // The cargo vanishes on the tap, ahead of the answer. The second tap falls into that gap and
  // must not claim the goods again, hence a single command below.
  EXPECT_FALSE(shows("cargo_boat"));
  tap_boat();
  game.settle();
  EXPECT_EQ(link().sent.count("brek_boatman_product_obtained_command"), 1);
  // The player already had two saws.
  EXPECT_EQ(game.count("saw"), 2 + count);
  EXPECT_EQ(drops().count(concat("saw=", count)), 1);
  // The goods rise from the boat, which rocks a little since.
  const rectangle drop = game.at("drop_count").parent()->rect();
  // The drop is placed on the screen, so the boat's position in the world is converted before the
  // two are compared.
  const screen_point boat = game.get<standin::camera>().world_to_screen(*fisher->get_boat_camera_position());
  EXPECT_NEAR(drop.center().x, boat.x, 1);
  EXPECT_NEAR(drop.y, boat.y, 1);
  EXPECT_FALSE(shows("ready_click_fx") || shows("bubble"));

  game.run_for(2s);
  tap_boat();
  EXPECT_EQ(boat_sleep_sounds(), 6);
  EXPECT_EQ(game.caption("speedup_button/price"), "3");
  EXPECT_EQ(game.caption("replic_text"), "I need to rest");
  EXPECT_EQ(game.caption("timer_text_lbl"), "Next search in");
  EXPECT_EQ(game.caption("timer_time_lbl"), ui.str_time(game.engine().brek_boatman().time_to_free_search()));
  game.picture("ui_hunter_rest");
  game.tap("speedup_button");
  game.settle();
  // 125 gold were left after the hire, and the rest of the waiting time cost 3.
  EXPECT_EQ(game.count("gold"), 122);
  EXPECT_EQ(bubble(), "market_icon");
}

// The first speed-up's answer is late, and the player opens his dialog again meanwhile.
TEST_P(boatman_cycle, a_second_speed_up_before_the_answer_closes_the_dialog_and_sends_nothing) {
  auto& link = game.get<standin::server_link>();
  books.rests_until = game.server().now() + 10min;
  wait_for_mooring();
  const int gold = game.count("gold");
  // With the answer held back, the game still believes that he rests, so the second tap finds the
  // same window and button.
  link.hold("boatman_speed_up");
  for (int tap = 0; tap < 2; ++tap) {
    tap_boat();
    game.tap("speedup_button");
    EXPECT_FALSE(game.shown("ui_main_hunter")) << tap;
  }
  link.release("boatman_speed_up");
  game.settle();
  EXPECT_EQ(link.sent.count("boatman_speed_up"), 1);
  // The ten minutes cost 10 gold, and the two taps are charged once.
  EXPECT_EQ(game.count("gold"), gold - 10);
}

// A tap on an empty part of his windows keeps them open; one beside them ends them, as the close button does.
TEST_P(boatman_cycle, a_tap_on_a_window_keeps_it_and_one_beside_it_closes_it) {
  // Turns fractions of a widget's size into a screen point, so the same spots are hit on either
  // device.
  const auto at = [&](std::string_view path, double x, double y) {
    const rectangle area = game.at(path).screen_rect();
    return screen_point{area.x + area.w * x, area.y + area.h * y};
  };
  wait_for_mooring();
  tap_boat();
  game.tap_at(at("replic_bg", 0.02, 0.02));
  EXPECT_TRUE(game.shown("hunter_tbl")) << "a tap on the rim of his offers";
  game.tap_beside("replic_bg");
  EXPECT_EQ(game.open_dialog_count(), 0);

  hire_him();
  // The second half repeats the check for the search window, which opens instead of the offers
  // once he is hired.
  tap_boat();
  for (const auto& [x, y] : {std::pair{0.5, 0.5}, {0.45, 0.5}, {0.5, 0.94}}) {
    game.tap_at(at("ui_barn_silo_tabwidget", x, y));
    EXPECT_TRUE(game.shown("ui_barn_silo_tabwidget")) << "a tap on the search's panel at " << x << ", " << y;
  }
  game.tap("cell_0/item_1");
  game.tap_at(at("ui_hunter_target", 0.5, 0.5));
  EXPECT_TRUE(game.shown("search_btn")) << "a tap on the chosen item";
  game.tap_beside("ui_barn_silo_tabwidget");
  EXPECT_EQ(game.open_dialog_count(), 0);
  // Choosing an item commits to nothing: closing the window without pressing the search button
  // leaves the record empty.
  EXPECT_EQ(books.record.search_product_id, 0);
}

class boatman : public with_boatman<game_test> {
 protected:
  // As a lesson opens them, under a lock that it drops at once.
  template <class Dialog>
  void open_locked() {
    // The lock lasts until the end of this function, and the dialog opens within that time. If the
    // dialog did not take a share of it, the lock would be gone before the test's first check.
    const auto lock = fisher->dialog_locks().lock();
    open_test_dialog<Dialog>(game, ui, *fisher);
  }
};

TEST_F(boatman, his_boat_carries_each_part_where_the_field_expects_it) {
  wait_for_mooring();
  EXPECT_EQ(part("main").resource, "npc_hunter");
  EXPECT_EQ(part("main").translation, (world_position{48.75, -20.2, 0}));
  // Every added part hangs on the main model at a named placeholder, so it moves along with the
  // boat. Of these four the bubble alone is visible while he waits for a hire.
  const std::tuple<std::string_view, std::string_view, std::string_view> parts[] = {
      {"ready_assistance_fx", "ready_assistance_fx", "ready_fx"},
      {"ready_click_fx", "click_fx", "ready_fx"},
      {"bubble", "npc_bubble_model", "bubble"},
      {"cargo_boat", "cargo_boat", "boat"}};
  for (const auto& [name, resource, placeholder] : parts) {
    const auto& each = part(name);
    EXPECT_EQ(std::tuple(each.resource, each.parent, each.placeholder),
              std::tuple(std::string(resource), std::string("main"), std::string(placeholder)));
    EXPECT_EQ(shows(name), name == "bubble") << name;
  }
}

TEST_F(boatman, without_a_promotion_his_bubble_shows_the_boat) {
  // Taken by reference, as the promotions have to disappear from the server's terms and not from a
  // copy.
  for (auto& option : books.terms.hire) option.promotion.reset();
  wait_for_mooring();
  EXPECT_EQ(bubble(), picture_of("boat"));
  tap_boat();
  EXPECT_FALSE(game.shown("hire_cell_2/discount_star") || game.shown("hire_cell_2/new_price_lbl"));
  EXPECT_EQ(game.caption("hire_cell_2/price"), "35");
}

TEST_F(boatman, a_refresh_leaves_the_dialog_as_it_is_even_under_a_finger) {
  open_goods("corn");
  const rectangle timer = game.at("timer_time_lbl").screen_rect();
  const screen_point button = game.reach("box_1/big_btn");
  game.press(button);
  // The server reports a change while the finger is down. If the window were rebuilt, the pressed
  // button would be lost and the release would buy nothing.
  game.server().changed();
  game.step();
  // The timer must not have shifted either, or the refresh would be visible to the player.
  EXPECT_EQ(game.at("timer_time_lbl").screen_rect(), timer);
  game.release(button);
  EXPECT_EQ(link().sent.count("brek_boatman_buy_product_command"), 1);
  game.settle();
}

TEST_F(boatman, nothing_is_sent_without_the_money_or_the_level) {
  wait_for_mooring();
  // One level above the player's, so the tap ends in a hint, with neither a window nor his
  // sleeping sounds.
  books.terms.level = 13;
  tap_boat();
  EXPECT_EQ(game.caption("tooltip"), "Needs level 13");
  EXPECT_EQ(standin::node_of(game.at("tooltip")).style.color, (rgba{0, 0, 0, 1}));
  EXPECT_EQ(game.open_dialog_count(), 0);
  EXPECT_EQ(boat_sleep_sounds(), 0);

  books.terms.level = 12;
  // One short of the cheapest offer, which costs 5.
  game.set_count("gold", 4);
  tap_boat();
  game.tap("hire_cell_0/item_btn");
  game.tap("ui_not_enough_gold/ok_button");
  // The offers are still open beneath the shortage window and can be declined in the normal way.
  game.tap("hire_cell_3/item_btn");

  open_goods("corn");
  game.set_count("coins", 0);
  game.tap("box_1/big_btn");
  EXPECT_EQ(game.caption("ui_message_box/text") + "|" + game.caption("ui_message_box/btn1_text") + "|" +
                game.caption("ui_message_box/btn2_text"),
            "You need more coins. Buy some?|Yes|No");
  game.tap("btn1");
  // Agreeing to buy coins opens the shop on top and keeps his goods open below it.
  EXPECT_TRUE(game.shown("ui_add_coins") && game.shown("ui_main_hunter"));
  EXPECT_EQ(
      link().sent.count("brek_boatman_hire_command") + link().sent.count("brek_boatman_buy_product_command"),
      0);
}

TEST_F(boatman, after_a_refused_purchase_he_comes_back_with_the_same_goods) {
  open_goods("corn");
  game.set_count("coins", books.record.get_group(2)->price);  // Exactly the price is enough.
  // The refusal is set up before the tap, so it meets this purchase.
  link().refuse_next("brek_boatman_buy_product_command");
  game.tap("box_3/big_btn");
  game.settle();
  EXPECT_EQ(game.caption("ui_message_box/title") + "|" + game.caption("ui_message_box/text") + "|" +
                game.caption("ui_message_box/btn1_text"),
            "buy product failed!|buy product failed!|Ok");
  EXPECT_TRUE(drops().lines().empty());
  game.tap("btn1");

  // He had already cast off on the tap, so the refusal brings him back, with the same goods still
  // on offer.
  wait_for_mooring();
  EXPECT_EQ(bubble(), "corn");
  tap_boat();
  game.tap("cancel_btn");
  game.settle();
  EXPECT_TRUE(fisher->is_stay());
  // Turning the goods down clears the search and leaves him at the berth.
  EXPECT_EQ(books.record.search_product_id, 0);
}

TEST_F(boatman, a_delivery_waits_for_room_and_for_the_servers_word) {
  open_goods("cheese");
  game.tap("box_1/big_btn");
  wait_for_mooring();
  // Leaves no room in the barn and keeps the old capacity for later.
  const int capacity = std::exchange(game.server().home().barn_capacity, 0);
  tap_boat();
  // With no room the tap does not claim anything, and the cargo stays in the boat. Cheese is shown
  // by a model of its own, where the saw was a picture on the common cargo.
  EXPECT_TRUE(shows("cargo_boat_model") && !shows("cargo_boat"));
  const auto& cargo = part("cargo_boat_model");
  EXPECT_EQ(std::tuple(cargo.resource, cargo.parent, cargo.placeholder),
            std::tuple(game.engine().object_factory().get_object_info_by_type_name("cheese")->model_path,
                       std::string("main"), std::string("boat")));

  game.server().home().barn_capacity = capacity;
  link().refuse_next("brek_boatman_product_obtained_command");
  tap_boat();
  game.settle();
  // A refused claim adds nothing to the four the player started with.
  EXPECT_EQ(game.count("cheese"), 4);

  // With the boat gone there is nothing to drop from, but the goods arrive.
  const auto drops_before = drops().lines().size();
  // The order matters: the claim is on its way first, then the player leaves for another farm, and
  // the answer comes when the boat no longer exists.
  link().hold("brek_boatman_product_obtained_command");
  tap_boat();
  game.engine().native().visit_friend("2001");
  game.run_for(2s);
  EXPECT_FALSE(find_actor(game, "boatman"));
  link().release("brek_boatman_product_obtained_command");
  game.settle();
  EXPECT_GT(game.count("cheese"), 4);
  EXPECT_EQ(drops().lines().size(), drops_before);
}

TEST_F(boatman, a_late_search_answer_never_strands_him) {
  hire_him();
  // The answer arrives once while the player is still at the neighbour's farm, and once after the
  // return home. In both cases he must come back with the item.
  for (const bool is_back_home : {false, true}) {
    // Removes what the previous pass found, so that he moors ready for a new search.
    books.record = {};
    wait_for_mooring();
    link().hold("boatman_search");
    tap_boat();
    game.tap("cell_0/item_1");
    game.tap("search_btn");
    game.engine().native().visit_friend("2001");
    game.run_for(2s);
    if (is_back_home) game.engine().native().back_home();
    game.run_for(2s);
    link().release("boatman_search");
    game.settle();
    if (!is_back_home) game.engine().native().back_home();
    wait_for_mooring();
    EXPECT_EQ(bubble(), "saw");
  }
}

TEST_F(boatman, is_made_anew_when_the_network_changes) {
  wait_for_mooring();
  const auto before = fisher->object();
  game.get<standin::network_accounts>().current = network_id::facebook;
  game.step();
  // The old object's handle reads as empty once the object is destroyed, and without a boat there
  // is no position.
  EXPECT_FALSE(before || fisher->get_world_position());
  game.run_for(1s);
  EXPECT_TRUE(fisher->is_moving_in());
  wait_for_mooring();
  // The first passes after mooring have set everything up; from then on an idle update must not
  // allocate.
  EXPECT_EQ(allocations_in([this] { fisher->process(); }), 0u);
}

TEST_F(boatman, a_lessons_lock_yields_only_to_the_step_that_it_teaches) {
  hire_him();
  wait_for_mooring();
  open_locked<ui_hunter>();
  // ui_hunter finds him hired and passes on to the search window. The lock has to travel with it.
  game.run_for(0.2s);
  EXPECT_EQ(game.open_dialog_count(), 1) << "handed over to the search, which holds the lock";
  // While the lock holds, the close button is ignored, which the following taps on the same window
  // prove.
  game.tap("close_button");
  game.tap("cell_0/item_1");
  // Changing the tab drops the chosen item, so the first cell is tapped again, now for the
  // pumpkin.
  game.tap("silo_button");
  EXPECT_FALSE(game.shown("ui_hunter_target"));
  game.tap("cell_0/item_1");
  game.tap("search_btn");
  // Starting the search is the step being taught, so it ends the lock at once, before the server
  // answers.
  EXPECT_FALSE(fisher->dialog_locks().is_locked());
  game.settle();
  EXPECT_EQ(books.record.search_product_id, game.type_id("pumpkin"));

  wait_for_mooring();
  open_locked<ui_hunter>();
  game.tap("close_button");
  // A tap in the corner of the screen is ignored like the close button; declining the goods is
  // what releases this lock.
  game.tap_at({5, 5});
  game.tap("cancel_btn");
  EXPECT_FALSE(fisher->dialog_locks().is_locked());
  game.settle();

  open_locked<ui_hunter>();
  EXPECT_TRUE(game.shown("speedup_button"));
  books.rests_until = game.server().now() + 1s;
  // The rest runs out while the window is open, and the window then closes by itself in spite of
  // the lock.
  game.run_for(1.2s);
  EXPECT_EQ(game.open_dialog_count(), 0);
}

TEST_F(boatman, a_lock_ends_with_its_dialog_however_that_ends) {
  wait_for_mooring();
  open_locked<ui_hunter>();
  game.tap("hire_cell_0/item_btn");
  EXPECT_EQ(game.open_dialog_count(), 0);
  // Each block ends the dialog in another way, and the lock must be gone right after it. One left
  // behind would keep later windows from closing.
  EXPECT_FALSE(fisher->dialog_locks().is_locked()) << "after a hire";

  game.settle();
  open_locked<ui_hunter_search>();
  // Unlike the goods window, the search window gives way to a tap beside it even under a lock.
  game.tap_beside("ui_barn_silo_tabwidget");
  EXPECT_FALSE(fisher->dialog_locks().is_locked()) << "after a tap beside the window";

  open_locked<ui_hunter_search>();
  game.engine().windows().close_all_modals();
  EXPECT_FALSE(fisher->dialog_locks().is_locked()) << "after the windows were closed";
}

TEST_F(boatman, a_lock_taken_while_his_dialog_is_open_holds_until_it_ends) {
  open_test_dialog<ui_hunter_search>(game, ui, *fisher);
  {
    // The lock object is gone at the end of this block, yet the open dialog has joined it and
    // keeps it until it closes itself.
    const auto lock = fisher->dialog_locks().lock();
  }
  game.tap("close_button");
  EXPECT_TRUE(game.shown("ui_barn_silo_tabwidget"));
  game.tap_beside("ui_barn_silo_tabwidget");
  EXPECT_FALSE(fisher->dialog_locks().is_locked());
}

TEST_F(boatman, a_hire_that_runs_out_leads_from_the_search_back_to_his_offers) {
  wait_for_mooring();
  books.hired_until = game.server().now() + 1s;
  tap_boat();
  // The hire ends with the search window open. The next tap on an item finds it expired and
  // returns to the offers, with one window open and not two.
  game.run_for(2s);
  game.tap("cell_0/item_1");
  game.run_for(0.2s);
  EXPECT_EQ(game.open_dialog_count(), 1);
  EXPECT_TRUE(game.shown("hunter_tbl"));
}

TEST_F(boatman, an_invalid_box_stays_empty_and_sells_nothing) {
  open_goods("corn");
  // Group 1 is the second box. The other two keep their goods, so the fault has to stay with this
  // box.
  books.record.groups[1].reset();
  game.server().changed();
  game.step();
  EXPECT_TRUE(game.take_error("invalid group index in groups: groups[1] == nil"));
  game.tap("box_2/big_btn");
  EXPECT_EQ(game.caption("box_2/count"), "");
  // A sale would have sent the boat off.
  EXPECT_TRUE(fisher->is_stay());
}

// A farm that has just begun, where the boatman is not present until his quest starts.
class new_boatman : public with_boatman<game_test> {
 protected:
  new_boatman() : with_boatman({.farm = "new"}) {
    game.get<standin::engine_dialogs>().intro_movie_playing = true;
  }

  double distance_to_berth() {
    // The gap between the boat's position for the camera and the ready_fx placeholder of its main
    // model. Both need the boat, so it may be called only once he has appeared.
    const auto way = *fisher->get_boat_camera_position() -
                     fisher->object()->get_world_position_for_placeholder("main", "ready_fx");
    return std::hypot(way.x, way.y, way.z);
  }
};

TEST_F(new_boatman, comes_with_his_quest_and_sails_in_as_the_lessons_expect) {
  game.run_for(1s);
  // A second of play shows that he does not come without the quest.
  EXPECT_FALSE(fisher->object());
  game.server().get<standin::quest_book>().activate(10100);
  game.run_until([this] { return fisher->is_moving_in(); }, "the boat to set out");
  // The first day of hire comes with the quest, with no gold spent.
  EXPECT_EQ(game.engine().brek_boatman().hire_time(), 24h);
  EXPECT_GT(fisher->object()->get_model("main")->get_animation_length(), 16s);

  const double start = distance_to_berth();
  game.run_until([&] { return distance_to_berth() < start / 10; }, "the boat to draw near");
  // Nine tenths of the way in he still does not count as moored, so a lesson can follow him during
  // the approach.
  EXPECT_FALSE(fisher->is_stay());
}

}  // namespace
}  // namespace brek::test
