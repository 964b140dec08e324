/*
 * Plays the shopping lessons of rows 7, 12, 14 and 15 on both devices, up to the finished
 * purchase. The fixture starts a new farm at the lesson's row, and its helpers lead the player
 * from stage to stage, taking pictures and checking the advice bubble. Where hear_speech is used
 * it comes first, since it waits for the caption that opens the lesson. finish comes after the
 * item has been reached, and plays on into the next row.
 */
#include "support/new_farm.h"
#include "tutorial/lesson_test.h"

namespace brek::test {
namespace {

using ::testing::HasSubstr;

// Row picks the starting farm, the picture names, the quest looked up in finish and the row that
// counts as past the lesson.
template <int Row>
class shopping_row : public with_lessons<device_test> {
 protected:
  shopping_row() : with_lessons(new_farm_at_row(Row)) {}

  std::string advice() { return game.caption("description_text_label"); }
  static std::string picture_name(std::string_view name) {
    // Pads to two digits: row 7 gives "lesson_07_item", row 12 "lesson_12_item".
    return concat(Row < 10 ? "lesson_0" : "lesson_", Row, "_", name);
  }

  // Waits for the hand to touch its target, then checks that the bubble lies within the screen and
  // does not cover the touched point.
  void watch(std::string_view name) {
    const screen_point target = player.watch_until_cursor_touches();
    game.picture(picture_name(name));
    const rectangle text = game.at("ui_tutorial_npc_bubble/bg").screen_rect();
    const rectangle screen = game.engine().windows().desktop().rect();
    EXPECT_TRUE(screen.contains(text.origin()) && screen.contains({text.x + text.w, text.top()})) << name;
    EXPECT_FALSE(text.contains(target)) << name;
  }

  void hear_speech() {
    game.run_until([&] { return game.shown("tap_to_continue_caption"); }, "the sheriff's speech");
    game.picture(picture_name("speech"));
    player.play_until([&] { return game.shown("ui_tutorial_npc_bubble"); }, "his advice");
    watch("shop_button");
  }

  // Buys nothing: it plays until the item is on show, and returns the point to tap or drag from.
  screen_point reach_item(const std::string& type) {
    player.play_until([&] { return game.shown("shop_item_" + type); }, "the item");
    game.run_for(0.3s);
    return game.reach("shop_item_" + type);
  }

  // Closes the shop, lets go of the item, and drops it far from its place.
  void stray(const std::string& type, cell_position wrong_place) {
    // Read before the first reach, so that the check at the end covers the closed shop, the
    // released item and the bad drop together.
    const int coins = game.count("coins");
    reach_item(type);
    game.tap("shop_close");
    game.tap_at(reach_item(type));
    game.drag(reach_item(type), game.engine().scene_view().field_to_screen(wrong_place));
    game.run_for(1s);
    EXPECT_EQ(game.count("coins"), coins);
  }

  void finish() {
    player.play_to_row(Row + 1, 60s);
    // The quest id is dereferenced unchecked, so Row must be a stage that has one.
    EXPECT_TRUE(quests().find(*stage_at(Row).quest_id)->completed);
    EXPECT_FALSE(runner().need_hold() || game.shown("tutorial_arrow") || game.shown("ui_shop"));
    EXPECT_TRUE(runner().get_enabled_cells().empty());
  }

  void build(const std::string& type, cell_position place) {
    hear_speech();
    reach_item(type);
    watch("item");
    // For the milk factory at {6, 19} the wrong place is {8, 28}.
    stray(type, {place.x + 2, place.y + 9});
    player.play_until([&] { return ctx().first_object(type + "_buildsite").has_value(); }, "the site");
    watch("site");
    finish();
    EXPECT_EQ(ctx().first_object(type)->position, place);
  }

  void restart_when_built(const std::string& type) {
    player.play_until([&] { return ctx().first_object(type).has_value(); }, "the building");
    game.restart();
    // Runs the game without the player, so the lesson must notice the building itself; a count of
    // one then rules out a second purchase.
    game.run_until([&] { return current_row(game) > Row; }, "the lesson to end unaided", 20s);
    EXPECT_EQ(ctx().get_objects(type).size(), 1);
  }
};

using cow_purchase = shopping_row<7>;
using milk_factory_purchase = shopping_row<12>;
using feed_mill_purchase = shopping_row<14>;
using plot_purchase = shopping_row<15>;
ON_BOTH_DEVICES(cow_purchase);
ON_BOTH_DEVICES(milk_factory_purchase);
ON_BOTH_DEVICES(feed_mill_purchase);
ON_BOTH_DEVICES(plot_purchase);

TEST_P(cow_purchase, the_advice_counts_the_cows_also_after_a_restart) {
  hear_speech();
  reach_item("cow");
  watch("item");
  EXPECT_THAT(advice(), HasSubstr("into the pen"));
  stray("cow", {26, 22});
  player.play_until([&] { return ctx().first_object("cow").has_value(); }, "the first cow");
  // Restarts with one cow bought, so the advice must come from the farm's state.
  game.restart();
  reach_item("cow");
  EXPECT_THAT(advice(), HasSubstr("Buy another"));
  finish();
  EXPECT_EQ(ctx().get_objects("cow").size(), 3);
}

TEST_P(milk_factory_purchase, it_is_built_beside_the_yard) { build("milk_factory", {6, 19}); }
TEST_P(feed_mill_purchase, it_is_built_below_the_yard) { build("feed_mill", {12, 12}); }

TEST_P(milk_factory_purchase, one_that_stands_counts_as_bought) { restart_when_built("milk_factory"); }
TEST_P(feed_mill_purchase, one_that_stands_counts_as_bought) { restart_when_built("feed_mill"); }

// Once the shop has opened, it gets a moment to settle before the hand comes for the plot: the flow's 0.1 s,
// the lesson's 0.375 s, then the hand fades in and flies to the item in 0.975 s.
TEST_P(plot_purchase, the_hand_comes_for_the_plot_once_the_shop_has_settled) {
  hear_speech();
  std::optional<seconds> opened;
  game.after_step = [&] {
    if (!opened && game.shown("ui_shop")) opened = game.server().now();
  };
  player.play_until([&] { return opened.has_value(); }, "the shop");
  // The hook refers to the local variable above and must not outlive it.
  game.after_step = nullptr;
  player.watch_until_cursor_touches();
  EXPECT_NEAR(seconds(game.server().now() - *opened).count(), 1.45, 0.05);
}

TEST_P(plot_purchase, the_new_plots_make_a_third_column) {
  hear_speech();
  reach_item("farm_plot");
  watch("item");
  stray("farm_plot", {30, 22});
  finish();
  std::vector<cell_position> bought;
  for (const field_object& plot : ctx().get_objects("farm_plot")) {
    // The stray drop at x = 30 also passes this filter, so a plot left there would spoil the
    // comparison, which checks order too.
    if (plot.position.x > 24) bought.push_back(plot.position);
  }
  EXPECT_EQ(bought, (std::vector<cell_position>{{26, 17}, {26, 15}, {26, 13}}));
}

}  // namespace
}  // namespace brek::test
