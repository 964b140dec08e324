/*
 * Checks the dialog that shows a factory's level, its bonuses and the gold it costs to finish a
 * level at once. Between server updates the dialog reckons the production time on by itself, and
 * the server's figures replace that reckoning when they arrive. The tests therefore write the
 * server's progress, call changed() to publish it, and read bar, stars and cells back from the
 * widgets.
 */
#include "engine/controls.h"
#include "standin/server/upgrades.h"
#include "standin/windows/engine_dialogs.h"
#include "support/game_test.h"

namespace brek::test {
namespace {

constexpr const char* hurry_command = "brek_crafting_level_accelerate_command";

class building_level : public device_test {
 protected:
  standin::farm_object& dairy() { return *game.server().home().first_of_type("milk_factory"); }
  standin::level_progress& progress() {
    return game.server().get<standin::upgrades>().progress_of(dairy().id);
  }

  void open_from_the_bubble(std::string_view type_name) {
    game.tap_object(type_name);
    game.tap("level_button");
  }

  void open(int object_id) {
    game.get<standin::engine_dialogs>().open("ui_upgrade_factory", upgrade_factory_params{object_id});
  }

  // Progress and queue are set before changed(), so one update carries both. The cheese in the
  // queue keeps production running, and the step gives the dialog a frame before it is read.
  void open_working_dairy(standin::level_progress state) {
    progress() = state;
    dairy().queue = {game.server().data().find_type("cheese")};
    game.server().changed();
    open(dairy().id);
    game.step();
  }

  // The server is held back without a word, so that the dialog's reckoning gets to the level's end first.
  void outrun_the_server(standin::level_progress state) {
    open_working_dairy(state);
    // The dialog has already read the old figure. No changed() follows, so it counts on from there
    // while the server starts again from zero.
    progress().produced = 0s;
    game.run_for(0.6s);
  }

  double bar() { return game.at("ui_upgrade_factory").find<progress_bar>("progress_bar")->pos(); }

  int lit_stars() {
    int lit = 0;
    for (const auto* star : {"star1_now_level", "star2_now_level", "star3_now_level"})
      lit += game.texture(star) == "icon_star_48";
    return lit;
  }

  // Describes each live cell by percent, bonus picture, object picture and number of lit small
  // stars, with grey added for a level not reached yet.
  std::vector<std::string> cells() {
    std::vector<std::string> looks;
    for (const auto& cell : standin::node_of(game.at("upgrade_factory_spinboard")).children()) {
      if (!cell->is_live()) continue;
      // The grey look sits on the parent of back_button, not on the cell.
      const bool grey = standin::node_of(*cell->find_child("back_button")->parent()).gray;
      int small_stars = 0;
      for (const auto* star : {"small_star1", "small_star2", "small_star3"})
        small_stars += cell->find_child(star)->texture_name() == "icon_star_48";
      looks.push_back(cell->find_child("percent")->caption() + " " +
                      cell->find_child("bonus_image")->texture_name() + " " +
                      cell->find_child("small_object_image")->texture_name() + " " +
                      std::to_string(small_stars) + (grey ? " grey" : ""));
    }
    return looks;
  }

  // What each cell explains while it is pressed.
  std::vector<std::string> popups() {
    std::vector<std::string> texts;
    for (const auto& cell : standin::node_of(game.at("upgrade_factory_spinboard")).children()) {
      if (!cell->is_live()) continue;
      const screen_point middle = cell->find_child("popup_widget")->screen_rect().center();
      // The text is shown while the finger is down, so it is read between press and release.
      game.press(middle);
      texts.push_back(game.caption("item_popup"));
      game.release(middle);
    }
    return texts;
  }

  // With three levels this is 3 minus the level reached: level 1 leaves 2 grey cells.
  auto grey_cells() {
    return std::ranges::count_if(cells(), [](const std::string& look) { return look.ends_with("grey"); });
  }
};
ON_BOTH_DEVICES(building_level);

TEST_P(building_level, each_level_shows_its_bonus_and_explains_it_while_pressed) {
  progress() = {2, 90s};
  game.server().changed();
  open_from_the_bubble("milk_factory");
  EXPECT_EQ(game.caption("ui_upgrade_factory/title"), "Dairy");
  EXPECT_EQ(game.caption("progress_label"), "1 m 30 s / 10 m ");
  EXPECT_EQ(game.caption("message"), "Make goods here to raise the building's level");
  EXPECT_EQ(lit_stars(), 2);
  EXPECT_EQ(cells(), (std::vector<std::string>{"+10% icon_donate_96 icon_cart_128 1",
                                               "+10% icon_star_96 icon_cart_128 2",
                                               "+15% icon_clock_96 milk_factory_1 3 grey"}));
  const screen_point first_cell =
      game.at("upgrade_factory_spinboard").find_child("popup_widget")->screen_rect().center();
  game.press(first_cell);
  EXPECT_NE(game.caption("item_popup").find("10% more coins"), std::string::npos);
  game.picture("ui_upgrade_factory");
  game.release(first_cell);
  EXPECT_FALSE(game.shown("item_popup"));
  EXPECT_EQ(popups(), (std::vector<std::string>{
                          "Goods from this building bring 10% more coins when the wagon delivers them",
                          "Goods from this building bring 10% more experience when the wagon delivers them",
                          "Everything is made 15% faster in this building"}));
  game.tap("ui_upgrade_factory/close_button");

  open_from_the_bubble("feed_mill");
  EXPECT_EQ(lit_stars(), 0);
  EXPECT_EQ(cells(), (std::vector<std::string>{"+5% icon_clock_96 feed_mill_1 1 grey",
                                               "+10% icon_clock_96 feed_mill_1 2 grey",
                                               "+15% icon_clock_96 feed_mill_1 3 grey"}));
  EXPECT_EQ(popups(), (std::vector<std::string>{"Everything is made 5% faster in this building",
                                                "Everything is made 10% faster in this building",
                                                "Everything is made 15% faster in this building"}));
}

TEST_P(building_level, the_progress_runs_on_between_updates_and_stands_when_production_stops) {
  // 59 s of 120 s leave 61 s, which cost 2 gold. After 2.5 s more, 58.5 s are left and cost 1. The
  // label rounds up, so 61.5 s reads 1 m 2 s.
  open_working_dairy({0, 59s});
  EXPECT_EQ(game.caption("send_bucks_label"), "2");
  game.run_for(2.5s);
  EXPECT_NEAR(bar(), 61.5, 0.25);
  EXPECT_EQ(game.caption("progress_label"), "1 m 2 s / 2 m ");
  EXPECT_EQ(game.caption("send_bucks_label"), "1");

  dairy().queue.clear();
  game.server().changed();
  game.run_for(2s);
  // Compared exactly, unlike above: with an empty queue the dialog must show the server's figure
  // and add nothing of its own.
  EXPECT_EQ(bar(), seconds(progress().produced).count());
}

TEST_P(building_level, the_reckoning_passes_into_the_next_level_with_that_levels_total) {
  // 119.8 s and 0.6 s make 120.4 s. The first level takes 120 s, so 0.4 s pass into the second,
  // whose total is 5 minutes.
  outrun_the_server({0, 119'800ms});
  EXPECT_EQ(lit_stars(), 1);
  EXPECT_EQ(grey_cells(), 2);
  EXPECT_EQ(game.caption("progress_label"), "1 s / 5 m ");
  EXPECT_NEAR(bar(), 0.4, 0.15);

  // The update brings back the server's level 0, and the star that was merely reckoned goes out.
  game.server().changed();
  game.step();
  EXPECT_EQ(lit_stars(), 0);
  EXPECT_EQ(grey_cells(), 3);
}

TEST_P(building_level, the_reckoning_stops_at_the_last_level) {
  // 600.4 s exceed the third level's 600 s, and there is no fourth to carry the rest into, so the
  // bar gives way to the three stars.
  outrun_the_server({2, 599'800ms});
  EXPECT_EQ(grey_cells(), 0);
  EXPECT_TRUE(game.shown("three_stars"));
  EXPECT_FALSE(game.shown("bg_progress"));
}

TEST_P(building_level, work_alone_brings_the_next_level) {
  open_working_dairy({0, 119s});
  game.run_for(2s);
  EXPECT_EQ(progress().level, 1U);
  EXPECT_EQ(lit_stars(), 1);
  EXPECT_NEAR(bar(), 1, 0.25);
}

TEST_P(building_level, is_hurried_to_the_top_with_the_last_gold) {
  // The prices of the three levels from zero progress, 17 in all, so the last purchase leaves
  // exactly nothing.
  game.set_count("gold", 2 + 5 + 10);
  open_from_the_bubble("milk_factory");
  for (int level = 1; level <= 3; ++level) {
    game.tap("donate_button");
    game.settle();
    EXPECT_EQ(lit_stars(), level);
  }
  EXPECT_EQ(game.count("gold"), 0);
  EXPECT_EQ(game.caption("message"), "Maximum level");
  EXPECT_FALSE(game.shown("donate_button"));
  game.picture("ui_upgrade_factory_top");
}

TEST_P(building_level, a_second_tap_before_the_answer_buys_nothing) {
  game.set_count("gold", 2 + 5);
  open_from_the_bubble("milk_factory");
  link().refuse_next(hurry_command);
  // Holding the command keeps its answer back, so the second tap surely falls while the first is
  // pending. The refusal then leaves all 7 gold and lets the button work again.
  link().hold(hurry_command);
  game.tap("donate_button");
  game.tap("donate_button");
  link().release(hurry_command);
  game.settle();
  EXPECT_EQ(link().sent.count(hurry_command), 1);
  EXPECT_EQ(game.count("gold"), 7);

  game.tap("donate_button");
  game.tap("donate_button");
  game.settle();
  EXPECT_EQ(link().sent.count(hurry_command), 2);
  EXPECT_EQ(game.count("gold"), 5);
  EXPECT_EQ(lit_stars(), 1);
}

TEST_P(building_level, one_gold_short_ends_the_dialog) {
  game.set_count("gold", 1);
  open(dairy().id);
  game.tap("donate_button");
  EXPECT_TRUE(game.shown("ui_not_enough_gold"));
  EXPECT_EQ(game.open_dialog_count(), 1);
  EXPECT_EQ(link().sent.count(hurry_command), 0);
}

TEST_P(building_level, ends_without_its_building_and_works_on_without_the_type) {
  open(9999);
  EXPECT_TRUE(game.take_error("no factory_object"));

  open(dairy().id);
  // The id is taken before the removal starts. Calling dairy() inside the predicate would search a
  // list that is being rearranged.
  std::erase_if(game.server().home().objects, [id = dairy().id](const auto& each) { return each.id == id; });
  game.server().changed();
  game.step();
  EXPECT_TRUE(game.take_error("no factory_object"));
  EXPECT_EQ(game.open_dialog_count(), 0);

  // A barn exists as an object but has no factory type, so the error is reported while the dialog
  // stays open with an empty total.
  open(game.server().home().first_of_type("barn")->id);
  EXPECT_TRUE(game.take_error("no object_info"));
  EXPECT_EQ(game.caption("progress_label"), "0 s / ");
}

}  // namespace
}  // namespace brek::test
