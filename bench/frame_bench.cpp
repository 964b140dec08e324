/*
 * Measures the cost of one frame of game logic, on farms of two sizes and while a lesson waits for
 * the player, along with the calls of `operator new` that the frames make. Each benchmark first
 * brings its game to a steady state, then hands the work of a frame to `measure_frames`, which
 * runs the loop inside the game host.
 */
#include "bench_game.h"
#include "heap.h"
#include "standin/game_host.h"
#include "standin/thread_scheduler.h"
#include "support/follower.h"

namespace brek::bench {
namespace {

template <class Frame>
void measure_frames(benchmark::State& state, game_driver& game, Frame frame) {
  game.get<standin::game_host>().call([&](game_layer& layer) {
    // The count is kept per thread, so both readings are taken in here, on the thread that runs
    // the frames.
    const std::size_t before = new_count();
    for (auto _ : state) frame(layer);
    // Read before the counter is stored, since storing it may allocate as well. This is the total
    // over all iterations, not a figure per frame.
    const std::size_t allocations = new_count() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
  });
  reject_on_problems(state, game);
}

void add_plots(standin::server& server, std::size_t object_count) {
  constexpr int row_length = 70;
  standin::farm& home = server.home();
  // The limit counts the objects that the farm already has. Plots stand two apart in rows of 70:
  // plot 0 is at (70, 0), plot 69 at (208, 0) and plot 70 at (70, 2).
  for (int plot = 0; home.objects.size() < object_count; ++plot) {
    home.add_object(*server.data().find_type("farm_plot"),
                    {70 + plot % row_length * 2, plot / row_length * 2})
        .state = qvn_object_state::plot_state_empty;
  }
}

void idle_frame(benchmark::State& state) {
  const auto object_count = static_cast<std::size_t>(state.range());
  game_driver game(
      {.prepare = [&](standin::server& server) { add_plots(server, object_count); }, .lessons = true});
  // For the visitors to walk in and the boat to moor.
  game.run_for(90s);
  game.settle();
  measure_frames(state, game, [](game_layer& layer) { layer.process_game_logic(); });
}
BENCHMARK(idle_frame)->Arg(50)->Arg(5000);

// The lesson points at a ruin and waits for a tap. Its tasks are resumed outside `process_game_logic`.
void waiting_lesson_frame(benchmark::State& state) {
  game_driver game({.farm = "new", .lessons = true});
  test::follower player(game);
  player.play_to_row(2);
  player.watch_until_cursor_touches();
  auto& tasks = game.get<standin::thread_scheduler>();
  measure_frames(state, game, [&](game_layer& layer) {
    layer.process_game_logic();
    tasks.update(game_driver::frame);
  });
}
BENCHMARK(waiting_lesson_frame);

}  // namespace
}  // namespace brek::bench
