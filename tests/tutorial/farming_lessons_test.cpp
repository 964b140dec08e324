/*
 * Plays the farming lessons, from cutting the corn to sowing clover, each on a farm set to its row
 * with the next lesson held back. The simulated player waits until the hand touches its target,
 * taps there and follows the tool that appears, while the sheriff's advice is read and its place
 * on the screen checked. Where timing or the hand's strokes matter, a hook run after every step of
 * the game records them. finish() closes most tests by playing to the next row and checking the
 * quest.
 */
#include "engine/field_tools.h"
#include "engine/guidance.h"
#include "field/visitors/npc_logic.h"
#include "standin/resources/localization.h"
#include "standin/scene/camera.h"
#include "standin/server/production.h"
#include "standin/sightings.h"
#include "support/allocations.h"
#include "support/new_farm.h"
#include "tutorial/lesson_test.h"
#include "tutorial/lesson_trace.h"

namespace brek::test {
namespace {

using enum qvn_object_state;
using ::testing::HasSubstr;

template <int Row>
class farming_row : public with_lessons<device_test> {
 protected:
  // A derived suite can pass a farm of its own. The lesson after Row is replaced by an endless
  // wait, so the farm stays as the tested lesson left it.
  explicit farming_row(game_setup setup = new_farm_at_row(Row)) : with_lessons(std::move(setup)) {
    set_lesson(Row + 1, wait_for_ever);
  }

  std::string advice() { return game.caption("description_text_label"); }
  auto objects_in(std::string_view type, qvn_object_state state) {
    return ctx().get_objects(type, state).size();
  }

  // Takes a picture while the cursor is on its target, which the sheriff's advice must leave free.
  screen_point watch(std::string_view name) {
    const screen_point target = player.watch_until_cursor_touches();
    // Rows below ten get a leading zero: "harvest" in row 5 becomes lesson_05_harvest, "milk" in
    // row 10 lesson_10_milk.
    game.picture(concat(Row < 10 ? "lesson_0" : "lesson_", Row, "_", name));
    const rectangle text = game.at("ui_tutorial_npc_bubble/bg").screen_rect();
    const rectangle screen = game.engine().windows().desktop().rect();
    // Two opposite corners within the screen mean that the whole text is within it.
    EXPECT_TRUE(screen.contains(text.origin()) && screen.contains({text.x + text.w, text.top()})) << name;
    EXPECT_FALSE(text.contains(target)) << name;
    return target;
  }

  void tap_at_cursor(screen_point target) {
    game.tap_at(target);
    game.run_for(0.2s);
  }

  // Takes two pictures, the second with "_tool" added to its name, once the hand has moved on to
  // the tool. A failed ASSERT leaves this helper but not the test that called it.
  void open_bubble(std::string_view name) {
    tap_at_cursor(watch(name));
    ASSERT_TRUE(game.shown("tool_bubble"));
    watch(concat(name, "_tool"));
  }

  void close_bubble() {
    // Half the screen times 0.4 is a fifth of its width and height, a spot away from the bubble,
    // so the tap closes it.
    tap_at_cursor(game.engine().windows().desktop().rect().center() * 0.4);
    ASSERT_FALSE(game.shown("tool_bubble"));
  }

  void finish() {
    player.play_to_row(Row + 1, 40s);
    // The row must have a quest, for its id is dereferenced here.
    EXPECT_TRUE(quests().find(*stage_at(Row).quest_id)->completed);
    EXPECT_FALSE(game.find("ui_tutorial_npc_bubble"));
  }
};

using harvest_lesson = farming_row<5>;
using sowing_lesson = farming_row<6>;
using feeding_lesson = farming_row<8>;
using speed_up_lesson = farming_row<9>;
using milking_lesson = farming_row<10>;
using sour_cream_lesson = farming_row<13>;
using clover_lesson = farming_row<16>;
ON_BOTH_DEVICES(harvest_lesson);
ON_BOTH_DEVICES(sowing_lesson);
ON_BOTH_DEVICES(feeding_lesson);
ON_BOTH_DEVICES(speed_up_lesson);
ON_BOTH_DEVICES(milking_lesson);
ON_BOTH_DEVICES(sour_cream_lesson);
ON_BOTH_DEVICES(clover_lesson);

TEST_P(harvest_lesson, the_advice_follows_the_bubble_until_all_corn_is_cut) {
  open_bubble("harvest");
  EXPECT_THAT(advice(), HasSubstr("Drag the sickle"));
  close_bubble();
  EXPECT_THAT(advice(), HasSubstr("Tap a plot"));
  finish();
  EXPECT_EQ(objects_in("farm_plot", plot_state_empty), 6);
}

TEST_P(harvest_lesson, a_player_who_lets_go_of_the_sickle_is_shown_the_rest) {
  const screen_point plot = player.watch_until_cursor_touches();
  tap_at_cursor(plot);
  const screen_point sickle = game.reach("ui_fan_item_0");
  // Let go only 20 units from where it was picked up, the sickle cuts nothing and all six plots
  // stay ripe.
  game.drag(sickle, sickle + screen_point{0, 20});
  game.run_for(0.2s);
  EXPECT_EQ(objects_in("farm_plot", plot_state_ripe), 6);
  // This drag ends on one plot and cuts some but not all, so the lesson has to show the hand again
  // for the rest.
  game.drag(sickle, plot);
  game.settle();
  EXPECT_THAT(objects_in("farm_plot", plot_state_ripe), ::testing::AllOf(::testing::Gt(0), ::testing::Lt(6)));
  finish();
}

TEST_P(sowing_lesson, the_corn_is_sown_and_the_sheriff_tells_of_the_yield) {
  open_bubble("sow");
  player.play_until([&] { return game.shown("ui_tutorial_npc_dialog"); }, "the sheriff's speech");
  EXPECT_THAT(game.caption("content_area/text"), HasSubstr("two plants"));
  finish();
  EXPECT_EQ(objects_in("farm_plot", plot_state_growing), 6);
}

// The hand stays away for two seconds, and a player who has opened the seeding bubble by then is shown the
// sweep first.
TEST_P(sowing_lesson, a_bubble_opened_in_the_first_two_seconds_is_met_with_the_sweep) {
  // Loaded by its key, so that this first advice can be told from the one that replaces it when
  // the bubble opens.
  const std::string begin = game.get<standin::localization>().load("*tutorial_stage_seeding_crops_begin");
  game.run_until([&] { return game.shown("ui_tutorial_npc_bubble") && advice() == begin; }, "the advice");
  const seconds advised = game.server().now();
  lesson_trace trace(game, {"*tutorial_stage_seeding_crops_do"}, {});
  // A first look gathers what is already on the screen. Clearing it leaves the trace with what
  // follows the player's tap.
  trace.look();
  trace.lines.clear();
  bool hand_too_soon = false;
  game.after_step = [&] {
    trace.look();
    // Once set, the flag stays set, so even a single frame with the hand inside the two seconds is
    // caught.
    hand_too_soon |= game.server().now() - advised < 2s && game.shown("tutorial_cursor");
  };
  const field_object plot = ctx().get_objects("farm_plot", plot_state_empty).front();
  // The plot is found from the scene, as there is no hand yet to show it.
  tap_at_cursor(ctx().engine.scene_view().get_screen_rect(plot).center());
  ASSERT_TRUE(game.shown("ui_seeding_bubble"));

  const auto stroked = [&] {
    return std::ranges::find(trace.lines, kind::stroke, kind_of) != trace.lines.end();
  };
  game.run_until(stroked, "the first stroke");
  // The hook refers to variables of this test and has to be gone before they are. Removed here, it
  // also keeps the strokes of finish() out of the trace.
  game.after_step = nullptr;
  EXPECT_FALSE(hand_too_soon);
  // The whole list is compared, so a stray stroke or another advice before the sweep would fail
  // too. The bubble's tail is on the other side on a tablet.
  EXPECT_EQ(trace.lines,
            (std::vector<std::string>{
                concat("bubble sheriff *tutorial_stage_seeding_crops_do tail bottom ",
                       game.is_tablet() ? "right" : "left"),
                "drag ui_fan_item_0 to farm_plot from top right over 1.9 s fading 1.00>0.00 in 0.4 s"}));
  finish();
}

// Once the advice has gone, the player watches the cows eat for a second and a half before the next lesson.
TEST_P(feeding_lesson, all_cows_are_fed) {
  open_bubble("feed");
  std::optional<seconds> fed;  // Looked at every frame, those of the player's own sweep too.
  // Set after open_bubble, when the advice is already up. Installed earlier, it would take the
  // frames before the advice came for its going.
  game.after_step = [&] {
    if (!fed && !game.find("ui_tutorial_npc_bubble")) fed = game.server().now();
  };
  finish();
  game.after_step = nullptr;
  EXPECT_EQ(objects_in("cow", animal_state_make_product), 3);
  ASSERT_TRUE(fed);
  EXPECT_NEAR(seconds(game.server().now() - *fed).count(), 1.5, 0.05);
}

// A player quick enough to feed the cows in the half second before the advice: the wait finds its count
// reached, so the advice goes in the frame in which it came and the hand shows nothing. The next lesson comes
// two seconds after the cows were opened to the player: the lesson's half-second pause, then its 1.5 s.
TEST_P(feeding_lesson, cows_fed_before_the_advice_are_not_demonstrated) {
  const auto cows = ctx().get_objects("cow");
  // The cows can be picked a little before the advice appears, and this finds the first such
  // moment.
  player.play_until([&] { return runner().is_action_allowed(&cows.front(), qvn_action::action_pick); },
                    "the cows to be open");
  const seconds opened = game.server().now();
  const auto middle = [&](const field_object& cow) {
    return ctx().engine.scene_view().get_screen_rect(cow).center();
  };
  bool advised = false;
  game.after_step = [&] { advised |= static_cast<bool>(game.find("ui_tutorial_npc_bubble")); };
  // Marks the place from which the sightings are read, so that earlier ones do not count.
  const long seen_before = game.get<standin::sightings>().count();
  game.tap_at(middle(cows.front()));
  game.step();
  game.press(game.reach("ui_fan_item_0"));
  // One press carried over every cow feeds them all in a single sweep, as a quick player would do
  // it.
  for (const field_object& cow : cows) game.move(middle(cow));
  game.release(middle(cows.back()));
  player.play_to_row(9, 20s);
  game.after_step = nullptr;
  // The fed cows count towards the quest even though the lesson had not yet asked for them.
  EXPECT_EQ(ctx().get_tutorial_quest_progress(), 3);
  EXPECT_FALSE(advised);
  const auto seen = game.get<standin::sightings>().since(seen_before);
  EXPECT_FALSE(std::ranges::any_of(seen, [](const auto& each) { return each.drawn.has_value(); }));
  EXPECT_NEAR(seconds(game.server().now() - opened).count(), 2, 0.05);
}

// The farm of a restarted feeding lesson on which two of the cows have been fed.
class feeding_one_cow : public farming_row<8> {
 protected:
  feeding_one_cow() : farming_row(two_cows_fed()) {}

  static game_setup two_cows_fed() {
    game_setup setup = new_farm_at_row(8);
    // The earlier preparation is captured before it is replaced, and runs first because it sets up
    // the farm whose cows are fed here.
    setup.prepare = [earlier = setup.prepare](standin::server& host) {
      earlier(host);
      int fed = 0;
      for (standin::farm_object& cow : host.home().objects) {
        // The counter moves on for cows alone, since the type is tested first. It reads 0 and 1
        // for the two that are fed and 2 for the third, which stays hungry.
        if (cow.type->info.type_name == "cow" && fed++ < 2)
          host.get<standin::production>().start(cow.id, *host.data().find_type("milk"));
      }
    };
    return setup;
  }
};
ON_BOTH_DEVICES(feeding_one_cow);

// With a single point to go over, the hand takes the feed straight to it.
TEST_P(feeding_one_cow, the_feed_goes_straight_to_the_hungry_cow) {
  ASSERT_EQ(objects_in("cow", animal_state_hungry), 1);
  lesson_trace trace(game, {}, {});
  game.after_step = [&] { trace.look(); };
  open_bubble("feed");
  std::vector<std::string> strokes;
  game.run_until(
      [&] {
        // Filled anew from the whole trace on each check, or the strokes already found would be
        // added again. Two are awaited: the tap on the cow and the drag of the feed.
        strokes.clear();
        std::ranges::copy_if(trace.lines, std::back_inserter(strokes),
                             [](const std::string& line) { return kind_of(line) == kind::stroke; });
        return strokes.size() > 1;
      },
      "the sweep");
  game.after_step = nullptr;
  EXPECT_EQ(strokes, (std::vector<std::string>{
                         "tap cow from top right",
                         "drag ui_fan_item_0 to cow from top right over 0.9 s fading 1.00>0.00 in 0.4 s"}));
}

TEST_P(feeding_lesson, the_pointer_moves_on_when_a_late_answer_has_fed_its_cow) {
  auto& line = game.get<standin::server_link>();
  // The first request is granted after eight seconds and the later ones are refused, so a sweep
  // over three cows feeds one.
  line.trouble = [sent = 0]() mutable { return standin::link_trouble{.delay = 8s, .refused = ++sent > 1}; };
  player.play_until([&] { return !line.is_idle(); }, "the sweep over the cows");
  // Cleared once the sweep is under way; the requests already sent keep their fate, as the two
  // hungry cows below show, while new ones get through.
  line.trouble = {};
  close_bubble();
  game.settle();
  ASSERT_EQ(objects_in("cow", animal_state_hungry), 2U);
  finish();
}

TEST_P(speed_up_lesson, the_cursor_goes_back_and_forth_between_cow_and_button) {
  const screen_point cow = player.watch_until_cursor_touches();
  open_bubble("speed_up");
  close_bubble();
  // With the bubble closed the hand must return to the very point it showed at first.
  EXPECT_EQ(player.watch_until_cursor_touches(), cow);
  auto& tasks = game.get<standin::thread_scheduler>();
  // Measures one frame of the scheduler's tasks while the hand is at work.
  EXPECT_EQ(allocations_in([&] { tasks.update(game_driver::frame); }), 0);

  player.play_until([&] { return ctx().get_tutorial_quest_progress() == 1; }, "the first cow");
  game.run_for(0.2s);
  EXPECT_THAT(advice(), HasSubstr("the other cows"));
  finish();
}

TEST_P(speed_up_lesson, cows_that_finish_by_themselves_end_the_lesson) {
  // Opens the cow's bubble, so that the cows finish while the speed-up is on offer.
  tap_at_cursor(player.watch_until_cursor_touches());
  const int gold = game.count("gold");
  game.server().advance(120s);
  game.run_until([&] { return current_row(game) == 10; }, "the next lesson");
  // The same gold as before shows that the lesson ended by the clock and not by a purchase.
  EXPECT_EQ(game.count("gold"), gold);
}

// A cow's bubble that the player opened in the last lesson is closed once the sheriff has come.
TEST_P(milking_lesson, a_bubble_left_open_goes_when_the_sheriff_has_come) {
  // Opened through the engine, since at this point the lesson has not yet led the player to a cow.
  game.engine().tools().show_object_bubble(ctx().get_objects("cow").front());
  game.step();
  ASSERT_TRUE(game.shown("tool_bubble"));
  player.play_until([&] { return game.shown("ui_tutorial_npc_bubble"); }, "the advice");
  EXPECT_FALSE(game.shown("tool_bubble"));
}

TEST_P(milking_lesson, all_cows_are_milked) {
  open_bubble("milk");
  finish();
  EXPECT_EQ(game.count("milk"), 3);
}

TEST_P(sour_cream_lesson, sour_cream_is_ordered_sped_up_and_collected) {
  const int gold = game.count("gold");
  open_bubble("sour_cream");
  // The advice marks the stages: it starts with "Wait" once the cream is being made, and with
  // "Finished" once the speed-up is bought.
  player.play_until([&] { return advice().starts_with("Wait"); }, "the order");
  watch("sour_cream_speed_up");
  player.play_until([&] { return advice().starts_with("Finished"); }, "the speed-up");
  watch("sour_cream_collect");
  finish();
  EXPECT_EQ(game.count("sour_cream"), 1);
  EXPECT_LT(game.count("gold"), gold);
  EXPECT_EQ(journal().quest_events.count("sour_cream:change_barn 1"), 1);
}

TEST_P(sour_cream_lesson, sour_cream_that_was_left_to_finish_is_only_collected) {
  player.play_until([&] { return ctx().first_object("milk_factory")->crafting_items_count == 1; },
                    "the order");
  // Sixty seconds are enough to finish the cream, so after the restart the lesson meets it ready
  // and skips the order and the speed-up.
  game.server().advance(60s);
  game.restart();
  // The restart has brought the real next lesson back, so it is put off a second time.
  set_lesson(14, wait_for_ever);
  player.watch_until_cursor_touches();
  EXPECT_THAT(advice(), HasSubstr("collect it"));
  finish();
  EXPECT_EQ(game.count("milk"), 2);
}

TEST_P(sour_cream_lesson, without_a_factory_the_player_gets_the_farm_back) {
  // Taken from the server before the restart, so that the lesson begins on a farm without a
  // factory.
  std::erase_if(game.server().home().objects,
                [](const auto& object) { return object.type->info.type_name == "milk_factory"; });
  game.restart();
  game.run_for(0.1s);
  EXPECT_TRUE(game.take_error("needs an object of type milk_factory"));
  EXPECT_FALSE(runner().is_active());
}

// The advice is read for a second; then the hand waits 0.2 s, fades in and flies to the plot in 0.975 s.
TEST_P(clover_lesson, the_hand_touches_the_plot_a_moment_after_the_advice) {
  std::optional<seconds> advised;
  game.after_step = [&] {
    // Keeps the first frame in which the advice was shown; later frames do not move it.
    if (!advised && game.shown("ui_tutorial_npc_bubble")) advised = game.server().now();
  };
  player.watch_until_cursor_touches();
  game.after_step = nullptr;
  ASSERT_TRUE(advised);
  // The three parts add up: 1 + 0.2 + 0.975 = 2.175 s.
  EXPECT_NEAR(seconds(game.server().now() - *advised).count(), 2.175, 0.05);
}

TEST_P(clover_lesson, the_new_plots_are_sown_and_the_country_girl_is_called) {
  const int clover = game.count("clover");
  open_bubble("clover");
  EXPECT_TRUE(game.find("tutorial_cursor/clover_image")) << "the cursor carries the seed it teaches";
  // The girl is absent while the sowing is taught and has to be there once the lesson is over and
  // its requests are settled.
  EXPECT_FALSE(ctx().actors.npc_logic.npc_visual("country_girl"));
  finish();
  game.settle();
  // Three plots are sown, at one clover each.
  EXPECT_EQ(game.count("clover"), clover - 3);
  EXPECT_TRUE(ctx().actors.npc_logic.npc_visual("country_girl"));
}

// The sheriff is hurried to the plots with the camera on him, and the flight sets off from there.
TEST_P(clover_lesson, the_camera_follows_the_sheriff_before_it_flies) {
  // Stops in the first frame of the flight, when the camera must still be within 0.1 of the
  // sheriff.
  game.run_until([&] { return !game.engine().guidance().is_camera_animation_finished(); }, "the flight");
  const auto sheriff = ctx().npcs.find_speaker("sheriff");
  ASSERT_TRUE(sheriff);
  const world_position at = sheriff->get_world_position();
  const world_position looked_at = game.get<standin::camera>().pose().target;
  EXPECT_NEAR(looked_at.x, at.x, 0.1);
  EXPECT_NEAR(looked_at.y, at.y, 0.1);
}

}  // namespace
}  // namespace brek::test
