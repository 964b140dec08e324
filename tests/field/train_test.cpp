/*
 * Tests the railway from three sides: a train_actor that the test itself steps, the track pieces
 * laid in the scene, and the whole game with a visitor walking over the crossing. The directly
 * driven train shares a level_crossing with its test, which sets npc_crossing and reads
 * is_running. The later fixtures call no train logic: they end the station's process on the
 * server, place an order for jill, and watch both actors in the scene frame by frame.
 */
#include <algorithm>
#include <cmath>
#include <set>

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

  // Each frame steps the game and then the test's own actor, since game.step() alone would not
  // advance logic. A time that is no multiple of the frame is rounded up.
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

  // Stays above logic, because members are built in the order of declaration and logic is handed
  // this object.
  level_crossing crossing;
  train_actor logic{game.engine(), crossing};
  std::string events;
};

// A piece of track as the field holds it, its place in hundredths.
using track_piece = std::tuple<std::string, long, long, long, bool>;

// Rounding to whole hundredths lets places be compared exactly even if different sums of doubles
// led to them: 56.9 becomes 5690 on both sides.
track_piece piece_at(std::string_view model, world_position at, bool unique) {
  const auto hundredths = [](double value) { return std::lround(value * 100); };
  return {std::string(model), hundredths(at.x), hundredths(at.y), hundredths(at.z), unique};
}

// A multiset ignores the order in which pieces were laid but keeps duplicates, so a piece laid
// twice on one spot makes the comparison fail.
std::multiset<track_piece> laid_track(game_driver& game) {
  std::multiset<track_piece> pieces;
  for (const auto& each : game.get<standin::scene_stage>().static_objects()) {
    if (each.name.starts_with("rr_")) pieces.insert(piece_at(each.name, each.position, each.unique));
  }
  return pieces;
}

struct track_row {
  std::string_view model;
  double first_x;
  double y;
  int count;
  double step;
};

// Single pieces are marked unique, those of a row are not, and all share one z. The row
// {"rr_fragment", -4, -10.6, 9, 6} yields nine pieces at x = -4, 2, 8 and so on up to 44.
std::multiset<track_piece> track_of(
    std::initializer_list<std::tuple<std::string_view, double, double>> pieces,
    std::initializer_list<track_row> rows) {
  std::multiset<track_piece> track;
  constexpr double z = -0.15;
  for (const auto& [model, x, y] : pieces) track.insert(piece_at(model, {x, y, z}, true));
  for (const auto& row : rows) {
    for (int index = 0; index < row.count; ++index)
      track.insert(piece_at(row.model, {row.first_x + index * row.step, row.y, z}, false));
  }
  return track;
}

// Both requests come before the first frame. An "out" in events would show that the replaced
// departure still called back, an "early" that the arrival was reported before the train counted
// as being on the station.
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
  EXPECT_EQ(body().find_model("train")->animation(), "idle_in");
  EXPECT_GT(logic.get_train_ph_world_position("2_3")->x, on_the_way);
  EXPECT_EQ(journal().sounds.count("train_stop"), 1);
  EXPECT_EQ(allocations_in([&] { logic.process(); }), 0U);
}

// The reset round comes first, on the same actor as the second. As events is not cleared in
// between, a single "gone" at the end proves that the reset dropped the first callback and that
// the second was called.
TEST_F(train, a_held_departure_whistles_twice_and_a_reset_calls_it_off) {
  for (const bool is_reset : {true, false}) {
    journal().sounds.clear();
    logic.move_train_to_station();
    run_for(1s);
    // Set before the request, so the train is held: 15 seconds later it has claimed the crossing
    // through is_running but still plays idle_in.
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
    // One whistle comes with the request and another when the held train really leaves, so the
    // round with the reset hears just the first.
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
  // Passing the same grid again must leave the crate in idle rather than play uppear anew.
  logic.update_cargos(grid);
  EXPECT_EQ(body().find_model("2_3")->animation(), "idle");
  logic.update_cargos({});
  EXPECT_FALSE(body().is_model_visible("2_3"));
}

TEST_F(train, its_body_and_each_boxs_crate_hang_where_the_field_expects_them) {
  using enum box_type;
  logic.move_train_to_station();
  const auto& types = game.engine().object_factory();
  const auto* engine = body().find_model("train");
  ASSERT_TRUE(engine);
  EXPECT_EQ(engine->resource, types.get_object_info_by_type_name("train")->model_path);
  EXPECT_EQ(engine->translation, (world_position{4, 0, -0.2}));
  const std::string crate_model = types.get_object_info_by_type_name("train_box")->model_path;
  const auto crate_of = [](int wagon, int place) { return concat(wagon, "_", place); };
  for (int wagon = 1; wagon <= 3; ++wagon) {
    for (int place = 1; place <= 4; ++place) {
      const std::string name = crate_of(wagon, place);
      SCOPED_TRACE(name);
      const auto* crate = body().find_model(name);
      ASSERT_TRUE(crate);
      EXPECT_EQ(std::tuple(crate->resource, crate->parent, crate->placeholder),
                std::tuple(crate_model, std::string("train"), name));
      for (const box_type type : {regular, help, unknown, closed, help_closed}) {
        // The grid holds one box at a time, so the crate of the box before it has to vanish as
        // well.
        logic.update_cargos({{{{wagon, place}, {.type = type}}}});
        for (int other = 0; other < 12; ++other) {
          // Counts through three wagons of four places: 6 gives 6 / 4 + 1 = 2 and 6 % 4 + 1 = 3,
          // hence 2_3.
          const std::string other_name = crate_of(other / 4 + 1, other % 4 + 1);
          EXPECT_EQ(body().is_model_visible(other_name),
                    other_name == name && (type == closed || type == help_closed))
              << other_name << " for a box of type " << static_cast<int>(type);
        }
      }
    }
  }
}

TEST_F(train, building_the_platform_mends_the_track_and_brings_the_first_train) {
  const auto broken = track_of({{"rr_broken_bridge", 56.9, -10.5},
                                {"rr_end_of_line", 47.6, -10.6},
                                {"rr_end_of_line_dirt", 49.4, -10.6},
                                {"rr_broken_end_of_line", 63.3, -10.5}},
                               {{"rr_fragment", -4, -10.6, 9, 6},
                                {"rr_fragment_dirt", -10.0, -10.6, 10, 6},
                                {"rr_broken_fragment", 76.97, -10.5, 4, 24}});
  // The first row of dirt ends at x = -11.6 + 10 * 6 = 48.4 and the second starts at 66.5, which
  // leaves the stretch around the bridge at 56.9 without it.
  const auto whole = track_of({{"rr_bridge", 56.9, -10.5}}, {{"rr_fragment", -4, -10.6, 25, 6},
                                                             {"rr_fragment_dirt", -11.6, -10.6, 11, 6},
                                                             {"rr_fragment_dirt", 66.5, -10.6, 14, 6}});
  // Pieces in rows plus single ones: 9 + 10 + 4 = 23, and four. Once the platform stands it is 25
  // + 11 + 14 = 50, and the bridge.
  EXPECT_EQ(pieces_of("rr_"), 23 + 4);
  EXPECT_EQ(laid_track(game), broken);
  game.tap_world({56, -5});
  game.picture("railroad_broken");

  game.server().home().first_of_type("platform_buildsite")->type = game.server().data().find_type("platform");
  game.server().changed();
  game.run_for(1s);
  for (const auto* added : {"platform", "berth"}) check_railroad(game.engine().scene_objects(), added);
  EXPECT_EQ(pieces_of("rr_"), 50 + 1);
  EXPECT_EQ(pieces_of("rr_bridge"), 1);
  EXPECT_EQ(laid_track(game), whole);
  game.picture("railroad_whole");

  // Tapped twice on purpose: the dialog must stay shut at first and open only after the six
  // seconds.
  game.tap_object("platform");
  EXPECT_EQ(game.open_dialog_count(), 0);
  game.run_for(6s);
  game.tap_object("platform");
  EXPECT_TRUE(game.shown("ui_platform_dlg"));
}

void let_the_train_go(game_driver& game) {
  game.server().get<standin::railway>().station_of(game.server().home())->process_end = {};
}

// Visibility counts too, because a train that has left is hidden, whatever animation its model
// last played.
bool train_moves(game_driver& game) {
  return actor(game, "train_1").find_model("train")->animation() == "run_out" &&
         actor(game, "train_1").is_visible();
}

class crossing : public with_visitors<game_test> {
 protected:
  static constexpr double track_y = -10.6;

  // Positive while she is still short of the track and negative beyond it: at y = -13.6 it is 3,
  // at -7.6 it is -3.
  double jills_way_to_the_track() { return track_y - actor(game, "jill").get_world_position().y; }
  void bring_jill_within(double distance) {
    desk.orders["jill"] = {{"milk", -1}, {"coins", 10}};
    // She has no actor until she comes, so find_actor has to be asked before her position is read.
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
        // Checked inside the condition, so it holds for each frame that is polled and not just for
        // the last one.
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
  // A single whistle means that the departure was asked for but is held; she must be well past the
  // track before the train moves.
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
    // Without an actor she is put exactly on the near side, which the strict comparison below
    // counts as off the crossing.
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
    // The comma expression counts a frame and yields false. Once she is on the crossing, || stops
    // before it, so that frame is not counted.
    game.run_until([&] { return is_on_the_crossing(game) || (++frames, false); }, "she reaches the crossing");
    return frames;
  }
};

// Seven departures are tried, each in a fresh game: if she is on the crossing after 100 frames,
// the train is sent in frames 96 to 102.
TEST_P(departure_frame, no_train_runs_while_a_visitor_crosses_and_neither_waits_for_ever) {
  const int on_the_crossing = first_frame_on_the_crossing();
  for (int departure = on_the_crossing - 4; departure <= on_the_crossing + 2; ++departure) {
    game_driver run({.device = GetParam()});
    ask_jill_in(run);
    // Runs departure - 1 frames, so the train is sent just before the frame numbered departure.
    for (int frame = 1; frame < departure; ++frame) run.step();
    let_the_train_go(run);
    bool ran_through_her = false;
    run.run_until(
        [&] {
          // Remembers a clash from any earlier frame, since the run goes on until she has parked
          // and the train is gone; if either waited for ever, the 60 seconds would run out.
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
