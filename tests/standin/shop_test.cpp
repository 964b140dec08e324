/*
 * Tests the shop from its drawer to the objects that the server puts on the farm. Most tests drag
 * an item from the drawer to a point on the field, wait for the server's answers, and then look at
 * objects, coins and events. The last test needs no game: it sends put commands straight to a
 * server with a new farm and moves its clock by hand.
 */
#include <gmock/gmock.h>

#include "engine/hud.h"
#include "engine/put_command.h"
#include "farm_player.h"
#include "standin/server/construction.h"

namespace brek::test {
namespace {

using enum qvn_object_state;

struct shop : farm_player {
  shop() : farm_player("new") {}

  // Presets the category so that the drawer opens on the tab that holds the item. The view must
  // already show the target, as `at` is a point on the screen.
  void buy(qvn_shop_category category, const std::string& type, screen_point at) {
    game.engine().hud().setup_last_open_category(category);
    game.tap("ui_main/button_shop");
    game.drag(game.reach("ui_shop/shop_item_" + type), at);
    wait_for_answers();
  }

  brek_ui_shop& drawer() { return *game.find("ui_shop").as<brek_ui_shop>(); }
};
ON_BOTH_DEVICES(shop);

TEST_P(shop, asks_and_tells_its_delegate) {
  std::vector<std::string> calls;
  // Makes a callback that takes whatever arguments the delegate passes and writes down only its
  // own name, so that one list shows the order of all calls.
  const auto note = [&](std::string call) { return [&calls, call](auto...) { calls.push_back(call); }; };
  look_at({8, 18});
  game.tap("button_shop");
  EXPECT_EQ(events("button_shop:click"), 1);
  drawer().set_delegate(
      {.on_category_updated = note("category"),
       .is_category_allowed = [](auto each) { return each == qvn_shop_category::productions; },
       .is_allow_buy_item = [](auto type) { return type == "feed_mill"; },
       .on_item_activated = note("activated"),
       .on_item_deactivated = note("deactivated"),
       .on_buy_item = note("bought"),
       .on_closed = note("closed")});
  // This category is not allowed, so the tap adds nothing to the list; the one "category" entry
  // comes from the productions tab.
  game.tap("shop_tab_animals");
  game.tap_at(drawer().get_category_tab(qvn_shop_category::productions)->screen_rect().center());
  game.picture("ui_shop");
  // An item that may not be bought can still be activated. Tapping the next one deactivates it
  // first, which gives "activated", "deactivated", "activated".
  game.tap("shop_item_milk_factory");
  game.tap("shop_item_feed_mill");
  game.press(game.reach("shop_item_feed_mill"));
  // Dragging the item out of the drawer counts as buying for the delegate and closes the drawer,
  // although nothing is placed or paid until the release.
  game.move(view().field_to_screen({8, 20}));
  EXPECT_THAT(
      calls, ::testing::ElementsAre("category", "activated", "deactivated", "activated", "bought", "closed"));
  EXPECT_EQ(tools().active_tool(), qvn_tool_type::buy);
  game.picture("tool_buy");

  game.release(view().field_to_screen({14, 22}));
  wait_for_answers();
  EXPECT_EQ(tools().active_tool(), qvn_tool_type::multi);
  EXPECT_EQ(game.count("coins"), 1000) << "the cow yard is in the way";
}

TEST_P(shop, cows_find_gaps_in_their_yard) {
  obey(lesson);
  look_at({15, 23});
  const rectangle yard = view().get_screen_rect(objects("cow_yard").front());
  // Fractions of the yard's width and height. The first three lie inside and close together; 1.7
  // is 0.7 widths past the right edge, so that drop buys nothing.
  for (const auto [x, y] : {screen_point{0.37, 0.6}, {0.5, 0.45}, {0.5, 0.7}, {1.7, 0.5}}) {
    buy(qvn_shop_category::animals, "cow", {yard.x + x * yard.w, yard.y + y * yard.h});
  }
  EXPECT_EQ(objects("cow", animal_state_hungry).size(), 3);
  EXPECT_EQ(events("cow:buy"), 3);
  // Three cows at 30 coins each, from 1000.
  EXPECT_EQ(game.count("coins"), 910);
}

TEST_P(shop, a_lesson_keeps_a_purchase_to_its_cells) {
  obey(lesson);
  // Each entry is a corner and a size: the first covers x and y from 12 up to 16.
  lesson.cells = {{12, 12, 4, 4}, {26, 17, 2, 2}};
  look_at({18, 15});
  // The drop at (18, 8) is outside both areas and leaves no site. The one at (14, 15) is inside
  // the first, and the site stands at its corner (12, 12).
  buy(qvn_shop_category::productions, "feed_mill", view().field_to_screen({18, 8}));
  EXPECT_TRUE(objects("feed_mill_buildsite").empty());
  buy(qvn_shop_category::productions, "feed_mill", view().field_to_screen({14, 15}));
  EXPECT_EQ(objects("feed_mill_buildsite", state_building).at(0).position, (cell_position{12, 12}));
  buy(qvn_shop_category::farm, "farm_plot", view().world_to_screen({26.5, 17.5}));
  EXPECT_EQ(objects("farm_plot", plot_state_empty).at(0).position, (cell_position{26, 17}));
}

TEST_P(shop, a_factory_is_built_and_completed_by_a_tap) {
  look_at({8, 21});
  buy(qvn_shop_category::productions, "milk_factory", view().field_to_screen({8, 21}));
  game.tap_object("milk_factory_buildsite");
  // Without gold the speed-up button leads to the window for missing gold, which has to be
  // answered before the construction goes on.
  game.set_count("gold", 0);
  game.tap("speedup_button");
  game.tap("ui_not_enough_gold/ok_button");
  game.run_until([&] { return !objects("milk_factory_buildsite", state_wait_for_complete_build).empty(); },
                 "the construction");
  // A finished site stays a site until it is tapped; only then does the factory replace it.
  game.tap_object("milk_factory_buildsite");
  wait_for_answers();
  EXPECT_EQ(objects("milk_factory", state_idle).at(0).position, (cell_position{6, 19}));
  EXPECT_EQ(events("milk_factory:built"), 1);
}

TEST_P(shop, is_out_of_reach_while_the_hud_is_locked) {
  game.tap("button_shop");
  // The lock has to close a drawer that is already open, and not only hide the button.
  game.engine().hud().set_lock_ui_out(true);
  game.step();
  EXPECT_FALSE(drawer().is_shop_visible());
  EXPECT_FALSE(game.shown("button_shop"));
  game.engine().hud().set_lock_ui_out(false);
  game.tap("button_shop");
}

TEST_P(shop, a_ruin_is_repaired_by_one_tap) {
  // Placed on the server's farm directly; the game sees it only after the change is announced and
  // a frame has passed.
  game.server().home().add_object(*game.server().data().find_type("barn_buildsite"), {20, 4});
  game.server().changed();
  game.step();
  game.tap_object("barn_buildsite");
  // A second tap straight after the first must not send a second put, which the event count shows.
  game.tap_object("barn_buildsite");
  // Two, because the farm already has a barn of its own.
  game.run_until([&] { return objects("barn").size() == 2; }, "the repair");
  EXPECT_EQ(events("barn_buildsite:put"), 1);
}

TEST(new_farm, stays_at_level_1_through_its_repairs_and_puts_a_site_only_once) {
  standin::server host(bundle_content(), bundle_content().bundle().read_json("farms/new.json"), 1);
  // Takes the first object of the type, which must be on the farm, and answers whether the server
  // accepted the command.
  const auto put = [&](std::string_view type) {
    return host.execute(command_of(brek_put_command{host.home().first_of_type(type)->id}));
  };
  for (const auto* ruin : {"big_family_house_buildsite", "barn_buildsite", "silo_buildsite"}) {
    EXPECT_TRUE(put(ruin));
    EXPECT_FALSE(put(ruin));
  }
  EXPECT_FALSE(put("cow_yard"));
  for (int second = 0; second < 5; ++second) host.advance(1s);
  EXPECT_TRUE(host.home().first_of_type("silo"));
  // What the three repairs bring must not reach level 2.
  EXPECT_EQ(host.home().level, 1);

  // What the harvest, the milk and the two factories bring, before any order.
  host.home().settle({{"exp", 6 + 6 + 16 + 3}, {"coins", -1000}});
  for (int second = 0; second < 5; ++second) host.advance(1s);
  EXPECT_EQ(host.home().level, 3);
  // Experience of 31 gives level 3, and at that level the sawmill site is still refused.
  EXPECT_FALSE(put("board_sawmill_buildsite"));
}

}  // namespace
}  // namespace brek::test
