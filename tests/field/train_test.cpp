#include <algorithm>

#include "field/railroad/brek_railroad.h"
#include "field/railroad/train_logic.h"
#include "standin/server/railway.h"
#include "support/allocations.h"
#include "visitor_test.h"

namespace brek::test {
namespace {

// A farm that has no train, and an actor that only the test drives.
class train : public game_test {
 protected:
  train() : game_test({.farm = "new"}) {}

  void run_for(seconds time) {
    for (seconds passed{}; passed < time; passed += game_driver::frame) {
      game.step();
      logic.process();
    }
  }
  standin::scene_object& body() { return actor(game, "train_1"); }
  int pieces_of(std::string_view prefix) {
    return static_cast<int>(
        std::ranges::count_if(game.get<standin::scene_stage>().static_objects(),
                              [&](const auto& each) { return each.name.starts_with(prefix); }));
  }

  level_crossing crossing;
  train_actor logic{game.engine(), crossing};
  std::string events;
};

TEST_F(train, only_the_last_request_before_the_model_has_loaded_runs) {
  EXPECT_FALSE(logic.is_train_on_station() || logic.get_train_ph_world_position("2_3"));
  logic.run_train_out([&] { events += "out"; });
  logic.run_train_in([&] { events += logic.is_train_on_station() ? "in" : "early"; });
  EXPECT_EQ(game.log().printed.count("train:run_in model is not ready"), 1);
  run_for(1s);
  const double on_the_way = logic.get_train_ph_world_position("2_3")->x;
  EXPECT_FALSE(crossing.is_running || logic.is_train_on_station());

  run_for(20s);
  EXPECT_EQ(events, "in");
  EXPECT_GT(logic.get_train_ph_world_position("2_3")->x, on_the_way);
  EXPECT_EQ(journal().sounds.count("train_stop"), 1);
  EXPECT_EQ(allocations_in([&] { logic.process(); }), 0U);
}

TEST_F(train, a_held_departure_whistles_twice_and_a_reset_calls_it_off) {
  for (const bool is_reset : {true, false}) {
    journal().sounds.clear();
    logic.move_train_to_station();
    run_for(1s);
    crossing.npc_crossing = true;
    logic.run_train_out([&] { events += "gone"; });
    run_for(15s);
    EXPECT_TRUE(crossing.is_running);
    EXPECT_EQ(body().find_model("train")->animation(), "idle_in");

    if (is_reset) {
      logic.reset();
      logic.move_train_to_station();
    }
    crossing.npc_crossing = false;
    run_for(15s);
    EXPECT_FALSE(crossing.is_running);
    EXPECT_EQ(body().is_visible(), is_reset);
    EXPECT_EQ(journal().sounds.count("train_start"), is_reset ? 1 : 2);
  }
  EXPECT_EQ(events, "gone");
}

TEST_F(train, a_crate_appears_once_and_goes_with_its_box) {
  logic.move_train_to_station();
  const cargo_grid grid{{{{2, 3}, {.type = box_type::help_closed}}, {{2, 4}, {.type = box_type::help}}}};
  logic.update_cargos(grid);
  EXPECT_EQ(body().find_model("2_3")->animation(), "uppear");
  EXPECT_FALSE(body().is_model_visible("2_4") || body().is_model_visible("1_1"));
  run_for(1s);
  logic.update_cargos(grid);
  EXPECT_EQ(body().find_model("2_3")->animation(), "idle");
  logic.update_cargos({});
  EXPECT_FALSE(body().is_model_visible("2_3"));
}

TEST_F(train, building_the_platform_mends_the_track_and_brings_the_first_train) {
  EXPECT_EQ(pieces_of("rr_"), 23 + 4);
  game.tap_world({56, -5});
  game.picture("railroad_broken");

  game.server().home().first_of_type("platform_buildsite")->type = game.server().data().find_type("platform");
  game.server().changed();
  game.run_for(1s);
  for (const auto* added : {"platform", "berth"}) check_railroad(game.engine().scene_objects(), added);
  EXPECT_EQ(pieces_of("rr_"), 50 + 1);
  EXPECT_EQ(pieces_of("rr_bridge"), 1);
  game.picture("railroad_whole");

  game.tap_object("platform");
  EXPECT_EQ(game.open_dialog_count(), 0);
  game.run_for(6s);
  game.tap_object("platform");
  EXPECT_TRUE(game.shown("ui_platform_dlg"));
}

void let_the_train_go(game_driver& game) {
  game.server().get<standin::railway>().station_of(game.server().home())->process_end = {};
}

bool train_moves(game_driver& game) {
  return actor(game, "train_1").find_model("train")->animation() == "run_out" &&
         actor(game, "train_1").is_visible();
}

class crossing : public with_visitors<game_test> {
 protected:
  static constexpr double track_y = -10.6;

  double jills_way_to_the_track() { return track_y - actor(game, "jill").get_world_position().y; }
  void bring_jill_within(double distance) {
    desk.orders["jill"] = {{"milk", -1}, {"coins", 10}};
    game.run_until([&] { return find_actor(game, "jill") && std::abs(jills_way_to_the_track()) < distance; },
                   "she draws near");
  }
};

TEST_F(crossing, a_visitor_waits_while_the_train_runs) {
  bring_jill_within(6);
  let_the_train_go(game);
  game.run_for(3s);
  ASSERT_TRUE(train_moves(game));
  game.tap_world({30, -10});
  game.picture("railroad_crossing");
  game.run_until(
      [&] {
        EXPECT_GT(jills_way_to_the_track(), 2);
        return !train_moves(game);
      },
      "the train has passed");
  wait_until_parked("jill");
}

TEST_F(crossing, the_train_waits_while_a_visitor_crosses) {
  bring_jill_within(2);
  let_the_train_go(game);
  game.run_for(0.1s);
  EXPECT_EQ(journal().sounds.count("train_start"), 1);
  game.run_until([&] { return train_moves(game); }, "the train leaves", 10s);
  EXPECT_LT(jills_way_to_the_track(), -2);
}

// Jill walks in from a fresh start, and the train is sent in one frame or another around the one in which she
// sets foot on the crossing. Who waits is decided by the order of the game's own frame.
class departure_frame : public device_test {
 protected:
  // The crossing's two sides, on her way in.
  static constexpr double near_side = -13.6;
  static constexpr double far_side = -7.6;

  static void ask_jill_in(game_driver& run) {
    auto& desk = run.server().get<standin::visitor_desk>();
    desk.next_visit += 24h;
    desk.orders["jill"] = {{"milk", -1}, {"coins", 10}};
  }
  static bool is_on_the_crossing(game_driver& run) {
    const auto jill = find_actor(run, "jill");
    const double y = jill ? jill->get_world_position().y : near_side;
    return y > near_side && y < far_side;
  }
  static bool is_parked(game_driver& run) {
    const auto jill = find_actor(run, "jill");
    return jill && jill->get_click_callback();
  }

  // The frame, counted from her order, after which she is first seen on the crossing. The seed decides
  // everything, so each later run walks her in the same way up to the train's departure.
  int first_frame_on_the_crossing() {
    ask_jill_in(game);
    int frames = 0;
    game.run_until([&] { return is_on_the_crossing(game) || (++frames, false); }, "she reaches the crossing");
    return frames;
  }
};

TEST_P(departure_frame, no_train_runs_while_a_visitor_crosses_and_neither_waits_for_ever) {
  const int on_the_crossing = first_frame_on_the_crossing();
  for (int departure = on_the_crossing - 4; departure <= on_the_crossing + 2; ++departure) {
    game_driver run({.device = GetParam()});
    ask_jill_in(run);
    for (int frame = 1; frame < departure; ++frame) run.step();
    let_the_train_go(run);
    bool ran_through_her = false;
    run.run_until(
        [&] {
          ran_through_her = ran_through_her || (train_moves(run) && is_on_the_crossing(run));
          return is_parked(run) && !actor(run, "train_1").is_visible();
        },
        "the train to leave and jill to park", 60s);
    EXPECT_FALSE(ran_through_her) << "sent in frame " << departure << ", she is on the crossing from frame "
                                  << on_the_crossing;
    for (const auto& problem : run.problems()) ADD_FAILURE() << problem;
  }
}

ON_BOTH_DEVICES(departure_frame);

}  // namespace
}  // namespace brek::test
