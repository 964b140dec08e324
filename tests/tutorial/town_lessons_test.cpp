#include "engine/game_state.h"
#include "field/visitors/npc_logic.h"
#include "standin/client/server_link.h"
#include "standin/guidance/cursor_node.h"
#include "standin/server/construction.h"
#include "support/new_farm.h"
#include "tutorial/lesson_test.h"
#include "tutorial/lesson_trace.h"
#include "tutorial/lessons/moving_lesson.h"

namespace brek::test {
namespace {

template <int Row>
class town_lesson : public with_lessons<device_test> {
 protected:
  town_lesson() : with_lessons(new_farm_at_row(Row)) {}

  standin::server_link& link() { return game.get<standin::server_link>(); }
  standin::farm_object& on_books(std::string_view type) { return *game.server().home().first_of_type(type); }
  bool is_done(int quest) { return quests().find(quest)->completed; }
  bool is_advised(std::string_view text) {
    return game.shown("ui_tutorial_npc_bubble") && game.caption("description_text_label").starts_with(text);
  }
  void play_to_advice(std::string_view text) {
    player.play_until([&] { return is_advised(text); }, text);
  }
  void picture_of_advice(std::string_view text, std::string_view name) {
    play_to_advice(text);
    player.watch_until_cursor_touches();
    game.picture(name);
  }
};

using moving_lesson = town_lesson<22>;
using town_lessons = town_lesson<23>;
using newspaper_lesson = town_lesson<24>;
ON_BOTH_DEVICES(moving_lesson);
ON_BOTH_DEVICES(town_lessons);
ON_BOTH_DEVICES(newspaper_lesson);

TEST(move_target, is_beside_the_building_and_aimed_at_its_middle) {
  struct size_case {
    int w, h;
    cell_rect place;
    field_point middle;
  };
  for (const auto& [w, h, place, middle] :
       {size_case{4, 4, {10, 15, 4, 4}, {12, 17}}, size_case{3, 5, {10, 14, 3, 5}, {11.5, 16.5}},
        size_case{0, 0, {10, 19, 0, 0}, {10, 19}}}) {
    const object_info info{.width = w, .height = h};
    const move_target target = move_target_of({.info = w ? &info : nullptr, .position = {10, 20}});
    EXPECT_EQ(target.place, place) << w;
    EXPECT_EQ(target.middle, middle) << w;
  }
}

TEST_P(moving_lesson, the_factory_is_lifted_dragged_and_fixed_beside_its_old_place) {
  const auto [x, y] = on_books("milk_factory").position;
  picture_of_advice("Press and hold", "lesson_22_hold");
  play_to_advice("Now drag");
  game.run_for(1s);
  game.picture("lesson_22_drag");
  play_to_advice("Touch any place");
  EXPECT_FALSE(is_done(10065));
  player.play_to_row(23);
  game.settle();
  EXPECT_EQ(on_books("milk_factory").position, (cell_position{x, y - 5}));
  EXPECT_TRUE(is_done(10065));
}

// Once the factory is in place the lesson withdraws the move: holding and dragging it again does nothing.
TEST_P(moving_lesson, a_factory_in_place_is_not_picked_up_again) {
  const auto [x, y] = on_books("milk_factory").position;
  play_to_advice("Touch any place");
  const screen_point factory = screen_center(ctx(), *ctx().first_object("milk_factory"));
  game.press(factory);
  game.run_for(1.5s);
  game.move(factory + screen_point{0, 35});
  game.release(factory + screen_point{0, 70});
  game.step();
  EXPECT_EQ(ctx().first_object("milk_factory")->position, (cell_position{x, y - 5}));
  EXPECT_TRUE(is_advised("Touch any place"));
  player.play_to_row(23);
  game.settle();
  EXPECT_EQ(on_books("milk_factory").position, (cell_position{x, y - 5}));
}

TEST_P(moving_lesson, a_drop_in_the_wrong_place_puts_the_factory_back_each_time) {
  const cell_position start = on_books("milk_factory").position;
  for (int attempt = 0; attempt < 2; ++attempt) {
    play_to_advice("Now drag");
    const screen_point factory = screen_center(ctx(), *ctx().first_object("milk_factory"));
    game.drag(factory, factory + screen_point{0, 70});
    game.step();
    EXPECT_TRUE(is_advised("Press and hold"));
    EXPECT_EQ(ctx().first_object("milk_factory")->position, start);
    EXPECT_TRUE(runner().get_enabled_cells().empty());
  }
  player.play_to_row(23);
  EXPECT_NE(on_books("milk_factory").position, start);
}

// As by a tap on a friend in the panel, which stays open for the frame in which the lesson begins. Away from
// home the factory cannot be moved, so the lesson gives the screen back, and teaches again at home.
TEST_P(moving_lesson, a_visit_while_the_sheriff_walks_in_ends_it_until_the_player_is_home) {
  const cell_position start = on_books("milk_factory").position;
  game.engine().native().visit_friend("-42");
  player.play_until([&] { return !runner().is_active(); }, "the screen back");
  EXPECT_FALSE(game.engine().native().is_user_xml());
  EXPECT_FALSE(game.shown("ui_tutorial_npc_bubble"));
  EXPECT_FALSE(is_done(10065));

  game.tap("button_home");
  play_to_advice("Press and hold");
  player.play_to_row(23);
  game.settle();
  EXPECT_EQ(on_books("milk_factory").position, (cell_position{start.x, start.y - 5}));
  EXPECT_TRUE(is_done(10065));
}

TEST_P(moving_lesson, a_visiting_sheriff_teaches_all_four_lessons_and_keeps_his_order) {
  player.play_to_row(22);
  ctx().actors.npc_logic.create_new_npc("sheriff");
  game.settle();
  game.restart();
  player.play_to_row(22);
  for (const auto* advice : {"Press and hold", "Your goods", "The newspaper", "And here is"}) {
    play_to_advice(advice);
    EXPECT_EQ(game.get<standin::scene_stage>().find_all("sheriff").size(), 1) << advice;
  }
  player.play_to_row(26);
  game.tap("ui_shed_overfill_dlg/close_button");
  game.run_for(0.5s);
  tap_actor(game, "sheriff");
  EXPECT_TRUE(game.shown("ui_person_order"));
}

// What the sheriff visitor does once each lesson has said its last words through him: the moving lesson walks
// him off the farm, the market lesson leaves him standing, the newspaper and the sawmill send him back to the
// strolls of his kind. While a lesson speaks through him, his order's bubble is hidden.
TEST_P(moving_lesson, a_visiting_sheriff_is_handed_back_as_each_lesson_says) {
  const std::vector<std::string> after_last_words[] = {
      {"play sheriff move loop", "walk sheriff npc_track_out.xml"},
      {},
      {"play sheriff move loop", "walk sheriff npc_track_walk_1_1.xml"},
      {"play sheriff move loop", "walk sheriff npc_track_walk_1_2.xml"}};
  player.play_to_row(22);
  ctx().actors.npc_logic.create_new_npc("sheriff");
  game.settle();
  game.restart();
  lesson_trace trace(game, {}, {});
  game.after_step = [&] { trace.look(); };
  for (int row = 22; row <= 25; ++row) {
    SCOPED_TRACE(row);
    trace.lines.clear();
    player.play_to_row(row + 1);
    trace.look();
    // His lines: those whose second word is "sheriff", but for the ends of his bubbles.
    std::vector<std::string> his;
    std::ranges::copy_if(trace.lines, std::back_inserter(his), [](const std::string& line) {
      return line.find(" sheriff") == line.find(' ') && line != "bubble sheriff gone";
    });
    const auto is_words = [](const std::string& line) { return line.starts_with("bubble sheriff "); };
    const auto words = std::ranges::find_if(his, is_words);
    const auto last_words = std::find_if(his.rbegin(), his.rend(), is_words).base();
    if (words == his.end()) {
      ADD_FAILURE() << "the lesson never spoke through him";
      continue;
    }
    EXPECT_EQ(std::vector(last_words, his.end()), after_last_words[row - 22]);
    const auto order_bubble = std::find_if(std::make_reverse_iterator(words), his.rend(),
                                           [](const auto& line) { return line.ends_with("sheriff bubble"); });
    // Before his first words, his order's bubble is last seen going, if it was seen at all.
    EXPECT_TRUE(order_bubble == his.rend() || *order_bubble == "hide sheriff bubble");
  }
  game.after_step = nullptr;
}

TEST_P(town_lessons, the_sheriff_shows_the_market_the_newspaper_and_the_sawmill) {
  picture_of_advice("Your goods", "lesson_23_market");
  player.play_until([&] { return ctx().paused; }, "the market");
  EXPECT_TRUE(game.shown("ui_market"));
  EXPECT_FALSE(is_done(10066));

  picture_of_advice("The newspaper", "lesson_24_mailbox");
  player.play_until([&] { return ctx().paused; }, "the newspaper");
  const seconds opened = game.server().now();
  player.watch_until_cursor_touches();
  EXPECT_GE(game.server().now() - opened, 3s);
  game.picture("lesson_24_newspaper");

  picture_of_advice("And here is", "lesson_25_sawmill");
  player.play_to_row(26);
  game.settle();
  EXPECT_TRUE(game.shown("ui_shed_overfill_dlg"));
  EXPECT_TRUE(is_done(10068));
  EXPECT_FALSE(runner().is_active());
}

// On the phone the sale window leaves the button clear, but takes every tap while it is open.
TEST_P(town_lessons, the_hand_waits_while_the_sale_window_covers_the_market_close_button) {
  constexpr auto close_button = "ui_market/close_button";
  player.play_until([&] { return ctx().paused; }, "the market");
  EXPECT_TRUE(touches(close_button));
  game.tap("box_1");
  expect_hand_out_of_sight();
  game.picture("lesson_23_sale_window");
  game.tap("ui_barn_silo_tabwidget/close_button");
  EXPECT_TRUE(touches(close_button));
  game.tap(close_button);
  player.play_to_row(24);
}

// The hand sets off all the same once the three seconds are up, from the lower left of where the close button
// was, and the lesson ends at its next look.
TEST_P(newspaper_lesson, gives_the_reader_three_seconds_however_soon_the_paper_is_closed) {
  constexpr auto close_button = "ui_mailbox_dlg/close_button";
  player.play_until([&] { return ctx().paused; }, "the newspaper");
  const seconds opened = game.server().now();
  const screen_point button = game.at(close_button).screen_rect().center();
  game.tap(close_button);
  game.run_until([&] { return game.shown("tutorial_cursor"); }, "the hand");
  EXPECT_NEAR(seconds(game.server().now() - opened).count(), 3, 0.05);
  game.step();
  const double away = game.is_tablet() ? 2 : 1;
  const auto hand = game.find("tutorial_cursor").as<standin::cursor_node>();
  ASSERT_TRUE(hand);
  EXPECT_EQ(hand->tip(), (button + screen_point{-200 * away, -100 * away}));
  const seconds pointed = game.server().now();
  game.run_until([&] { return is_done(10067); }, "the lesson's end");
  EXPECT_NEAR((game.server().now() - pointed) / 1s, 0.1, 0.05);
}

TEST_P(newspaper_lesson, its_own_sheriff_walks_off_the_farm_at_the_end) {
  game.run_until([&] { return static_cast<bool>(ctx().npcs.find_speaker("sheriff")); }, "the sheriff");
  const auto sheriff = ctx().npcs.find_speaker("sheriff");
  player.play_until([&] { return is_done(10067); }, "the lesson's end");
  const world_position stood = sheriff->get_world_position();
  game.run_for(1s);
  ASSERT_TRUE(sheriff);
  const world_position now = sheriff->get_world_position();
  EXPECT_GT(std::hypot(now.x - stood.x, now.y - stood.y), 0.5);
}

// The player taps the build site in the breather before the lesson, and the server's answer comes late.
TEST_P(newspaper_lesson, a_sawmill_begun_before_the_lesson_ends_it_once_the_server_has_answered) {
  player.play_to_row(25);
  ASSERT_FALSE(runner().is_active());
  link().hold("brek_put_command");
  game.tap_object("board_sawmill_buildsite");
  game.tap("ui_shed_overfill_dlg/upgrade_button");
  play_to_advice("And here is");

  link().release("brek_put_command");
  game.run_until([&] { return !runner().is_active(); }, "the screen back");
  EXPECT_EQ(on_books("board_sawmill_buildsite").state, qvn_object_state::state_building);
  EXPECT_TRUE(is_done(10068));
  EXPECT_FALSE(game.shown("ui_tutorial_npc_bubble"));
  game.tap("button_friends");
  EXPECT_TRUE(game.shown("ui_friends_panel"));
}

TEST_P(town_lessons, a_moved_market_is_found_and_a_repaired_sawmill_is_passed_over) {
  on_books("market").position = {42, 0};
  ASSERT_TRUE(game.server().get<standin::construction>().put(on_books("board_sawmill_buildsite").id));
  game.restart();
  player.play_to_row(26);
  game.settle();
  EXPECT_TRUE(is_done(10068));
  EXPECT_FALSE(runner().is_active());
}

}  // namespace
}  // namespace brek::test
