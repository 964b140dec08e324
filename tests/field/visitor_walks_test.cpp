#include <cmath>
#include <set>

#include "engine/concat.h"
#include "field/visitors/npc_logic.h"
#include "standin/scene/scene_stage.h"
#include "standin/server/visitor_desk.h"
#include "standin/windows/fixed_metrics.h"
#include "support/allocations.h"
#include "support/game_test.h"

namespace brek::test {
namespace {

constexpr double track_y = -10.6;

struct walk_frame {
  world_position at;
  std::string animation;
};

// The manager alone on an engine, so that the test can play the train's part and the tutorial's.
class visitor_walks : public ::testing::Test {
 protected:
  visitor_walks() {
    desk.next_visit += 24h;
    log.on_error = [](std::string_view line) { ADD_FAILURE() << line; };
  }

  void step() {
    engine.step(game_driver::frame);
    manager.process();
  }

  void run_for(milliseconds time) {
    for (; time > 0ms; time -= game_driver::frame) step();
  }

  void run_until(const std::function<bool()>& condition, std::string_view what) {
    for (const milliseconds limit = books.now() + 60s; !condition(); step()) {
      if (books.now() > limit) throw std::runtime_error(concat("waited in vain until ", what));
    }
  }

  // Where the visitor of a kind is, frame by frame, until the condition holds or it has left.
  std::vector<walk_frame> follow(std::string_view kind, const std::function<bool()>& done) {
    std::vector<walk_frame> walk;
    for (const milliseconds limit = books.now() + 60s;; step()) {
      const auto found = engine.get<standin::scene_stage>().find_all(kind);
      if (found.empty()) break;
      walk.push_back(
          {found.back()->get_world_position(), std::string(found.back()->find_model("main")->animation())});
      if (done()) break;
      if (books.now() > limit) throw std::runtime_error(concat("followed ", kind, " in vain"));
    }
    return walk;
  }

  ref<visitor_visual> invite(std::string_view kind) {
    manager.create_new_npc(kind);
    run_until([&] { return static_cast<bool>(manager.npc_visual(kind)); }, "the visitor comes");
    return manager.npc_visual(kind);
  }

  standin::server books{bundle_content(), bundle_content().bundle().read_json("farms/grown.json"), 1};
  standin::visitor_desk& desk = books.get<standin::visitor_desk>();
  standin::fixed_metrics metrics;
  standin::log_book log;
  standin::engine engine{books, profile_of(device_kind::phone), metrics, log,
                         [](services&) { return nullptr; }};
  ui_utils ui{engine.game_services()};
  level_crossing crossing;
  visitor_manager manager{ui, crossing};
};

TEST_F(visitor_walks, nobody_is_on_the_track_without_the_train_knowing) {
  const auto watch = [&](const ref<visitor_visual>& visitor) {
    if (visitor && std::abs(visitor->get_world_position().y - track_y) < 2)
      EXPECT_TRUE(crossing.npc_crossing);
  };
  // Each parks at the end of the way into her place: jill in the first, the sheriff in the second.
  const std::pair<const char*, world_position> arrivals[] = {{"jill", {32.5, 1.5}}, {"sheriff", {37, -0.5}}};
  for (const auto& [kind, parked_at] : arrivals) {
    crossing.is_running = true;
    const auto visitor = invite(kind);
    run_for(20s);
    EXPECT_LT(visitor->get_world_position().y, track_y);
    EXPECT_FALSE(crossing.npc_crossing || visitor->object->get_click_callback());

    crossing.is_running = false;
    manager.process();
    EXPECT_TRUE(crossing.npc_crossing);
    crossing.is_running = true;
    run_until([&] { return watch(visitor), visitor->is_active(); }, "it crosses all the same");
    EXPECT_FALSE(crossing.npc_crossing);
    EXPECT_EQ(visitor->get_world_position(), parked_at) << kind;
  }
  EXPECT_EQ(manager.npc_visual("sheriff")->place, 2);

  manager.remove_current_order("jill");
  run_for(20s);
  const auto jill = manager.move_out_visual("jill");
  EXPECT_GT(jill->get_world_position().y, track_y);
  crossing.is_running = false;
  manager.reset();
  run_until([&] { return watch(jill), !jill; }, "she finishes her way");
}

// The largest step between two frames, which a walk of one piece keeps to its pace.
double longest_step(const std::vector<walk_frame>& walk) {
  double longest = 0;
  for (std::size_t at = 1; at < walk.size(); ++at) {
    const world_position step = walk[at].at - walk[at - 1].at;
    longest = std::max(longest, std::hypot(step.x, step.y));
  }
  return longest;
}

// Each time the walk passes the track: 1 into the farm, -1 out of it.
std::vector<int> crossings(const std::vector<walk_frame>& walk) {
  std::vector<int> passed;
  for (std::size_t at = 1; at < walk.size(); ++at) {
    const bool was_out = walk[at - 1].at.y < track_y, is_out = walk[at].at.y < track_y;
    if (was_out != is_out) passed.push_back(was_out ? 1 : -1);
  }
  return passed;
}

// Whether it plays its walk whenever it moves.
bool walks_when_it_moves(const std::vector<walk_frame>& walk) {
  for (std::size_t at = 1; at + 1 < walk.size(); ++at) {
    const bool moving = walk[at - 1].at != walk[at].at && walk[at].at != walk[at + 1].at;
    if (moving && walk[at].animation != "move") return false;
  }
  return true;
}

// Each leg of a place starts where the one before it ends, so a visitor walks its way in, its strolls and its
// way out in one piece. It crosses the track once each way, and the place decides where it parks and strolls;
// the first country girl's way in, which both places share, has no crossing.
TEST_F(visitor_walks, each_walks_the_ways_of_its_place_in_one_piece) {
  constexpr double pace = 3.0 * game_driver::frame / 1s;  // Their models walk three cells a second.
  struct visitor {
    const char* kind;
    int orders_before;
    world_position parked_at;
    std::vector<int> crossed_in;
  };
  const visitor visitors[] = {
      {"jill", 3, {32.5, 1.5}, {1}}, {"sheriff", 3, {37, -0.5}, {1}}, {"country_girl", 0, {37, -0.5}, {}}};
  for (const auto& [kind, orders_before, parked_at, crossed_in] : visitors) {
    SCOPED_TRACE(kind);
    desk.orders_counter = orders_before;
    if (std::string_view(kind) == "country_girl") manager.remove_current_order("sheriff");
    const auto arriving = invite(kind);
    desk.next_visit += 24h;  // Nobody else comes meanwhile.
    const auto way_in = follow(kind, [&] { return arriving->is_active(); });
    EXPECT_EQ(way_in.back().at, parked_at);
    EXPECT_EQ(crossings(way_in), crossed_in);

    const auto standing_and_strolling =
        follow(kind, [&, until = books.now() + 36s] { return books.now() > until; });
    for (const auto* walk : {&way_in, &standing_and_strolling}) {
      EXPECT_LE(longest_step(*walk), pace * 1.01) << (walk == &way_in ? "in" : "strolling");
      EXPECT_TRUE(walks_when_it_moves(*walk)) << (walk == &way_in ? "in" : "strolling");
    }
  }
  for (const char* kind : {"jill", "country_girl"}) {
    SCOPED_TRACE(kind);
    // Sent away in the middle of a stroll, one would be put back at its place first.
    run_until([&] { return manager.npc_visual(kind)->object->is_model_visible("bubble"); }, "it stands");
    manager.remove_current_order(kind);
    const auto way_out = follow(kind, [] { return false; });
    EXPECT_LE(longest_step(way_out), pace * 1.01);
    EXPECT_TRUE(walks_when_it_moves(way_out));
    EXPECT_EQ(crossings(way_out), std::vector{-1});
  }
}

TEST_F(visitor_walks, those_who_come_by_themselves_are_of_every_kind) {
  std::set<std::string> came;
  for (int visit = 0; visit < 30; ++visit) {
    desk.next_visit = books.now();
    run_until([&] { return !desk.orders.empty(); }, "a visitor");
    came.insert(desk.orders.begin()->first);
    desk.next_visit += 24h;
    desk.orders.clear();
    manager.reset();
    step();
  }
  EXPECT_EQ(came, (std::set<std::string>{"country_girl", "jill", "sheriff", "townsman", "townswoman"}));
}

// The girl of the first two orders is the first country girl; the one of the third walks like everyone else.
TEST_F(visitor_walks, the_first_country_girl_neither_crosses_nor_strolls_and_asks_for_what_is_there) {
  auto& sent = engine.get<standin::server_link>().sent;
  for (const int orders_before : {0, 1, 2}) {
    SCOPED_TRACE(orders_before);
    desk.orders_counter = orders_before;
    crossing.is_running = true;
    const int requests = sent.count("brek_create_npc_with_order_command");
    const auto girl = invite("country_girl");
    manager.create_new_npc("country_girl");
    EXPECT_EQ(sent.count("brek_create_npc_with_order_command"), requests + 1);
    if (orders_before == 2) {
      run_for(20s);
      EXPECT_FALSE(girl->is_active()) << "she waits before the crossing";
    } else {
      run_until([&] { return girl->is_active(); }, "she parks");
      const world_position place = girl->get_world_position();
      for (int second = 0; second < 12; ++second) {
        run_for(1s);
        EXPECT_EQ(girl->get_world_position(), place);
        EXPECT_TRUE(girl->object->is_model_visible("bubble"));
      }
    }
    if (orders_before == 0) {
      EXPECT_EQ(desk.orders["country_girl"].front(), (reward_item{"corn", -1}));
      EXPECT_EQ(allocations_in([&] { manager.process(); }), 0U);
    }
    desk.orders.erase("country_girl");
    manager.reset();
    step();
  }
}

TEST_F(visitor_walks, one_asked_for_while_both_places_are_held_takes_the_first) {
  for (const auto* kind : {"jill", "sheriff"}) {
    const auto visitor = invite(kind);
    run_until([&] { return visitor->is_active(); }, "it parks");
  }
  EXPECT_EQ(invite("townsman")->place, 1);
}

// Hurried by two seconds at the start, it is where an invited one is two seconds later.
TEST_F(visitor_walks, a_visitor_whose_order_is_restored_walks_in_two_seconds_ahead) {
  constexpr int frames_ahead = 2s / game_driver::frame;
  const auto walk_of = [&](const ref<visitor_visual>& visitor, int frames) {
    std::vector<world_position> way;
    for (int frame = 0; frame < frames; ++frame, step()) way.push_back(visitor->get_world_position());
    return way;
  };
  const auto invited = walk_of(invite("jill"), frames_ahead + 20);
  manager.reset();
  run_until([&] { return static_cast<bool>(manager.npc_visual("jill")); }, "her order brings her back");
  const auto restored = walk_of(manager.npc_visual("jill"), 20);

  const auto distance = [](world_position a, world_position b) { return std::hypot(a.x - b.x, a.y - b.y); };
  const double frame_of_walking = distance(invited[frames_ahead], invited[frames_ahead + 1]);
  ASSERT_GT(frame_of_walking, 0);
  for (int frame = 0; frame < 20; ++frame)
    EXPECT_LE(distance(restored[frame], invited[frame + frames_ahead]), 1.5 * frame_of_walking) << frame;
}

TEST_F(visitor_walks, one_that_a_lesson_takes_over_blocks_neither_the_train_nor_other_visitors) {
  const auto sheriff = invite("sheriff");
  run_until([&] { return crossing.npc_crossing; }, "he crosses");
  sheriff->object->reset();
  sheriff->do_animation_sequency({{.animation = {"idle_1", true}}}, {});
  manager.process();
  EXPECT_FALSE(crossing.npc_crossing);
  sheriff->start_idle_iteration();
  EXPECT_TRUE(sheriff->is_active() && sheriff->object->get_click_callback());

  sheriff->destroy();
  EXPECT_FALSE(manager.npc_visual("sheriff"));
  run_until([&] { return static_cast<bool>(manager.npc_visual("sheriff")); }, "his order brings him back");
}

TEST_F(visitor_walks, steps_jump_walk_backwards_and_survive_a_missing_route) {
  npc_base npc(engine.game_services(), {.model = "jill_1", .npc_type = "guest"});
  engine.game_services().scene_objects().add_interactive_object(*npc.object);
  int completed = 0;
  const auto run = [&](npc_steps steps) {
    npc.do_animation_sequency(std::move(steps), [&] { ++completed; });
  };
  run({});
  run({{.animation = {"idle_1", true}}});
  EXPECT_EQ(completed, 2);

  run({{.spline = spline_spec{"npc_track_in_1.xml"}, .is_point = true, .animation = {"idle_1", true}},
       {.animation = {"done", false}}});
  run_for(1s);
  const world_position before_crossing = npc.get_world_position();
  EXPECT_EQ(completed, 2);
  run_for(1s);
  EXPECT_EQ(completed, 3);

  run({{.spline = spline_spec{"npc_track_parking_1.xml", true, true}, .animation = {"move", true}}});
  EXPECT_EQ(npc.get_world_position(), before_crossing);
  EXPECT_THROW(run({walk_along("nowhere.xml")}), std::runtime_error);
  run_for(20s);
  EXPECT_EQ(completed, 4);
  EXPECT_EQ(npc.get_world_position(), (world_position{32, -4}));
}

}  // namespace
}  // namespace brek::test
