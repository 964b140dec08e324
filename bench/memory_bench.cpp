/*
 * Measures memory over thousands of dialog openings: the peak of the process with each dialog
 * painted, and the growth of the heap from one round to the next without painting.
 */
#include "desktop/painter.h"
#include "dialog_openers.h"
#include "heap.h"

namespace brek::bench {
namespace {

// Goes round the table in order: with its 25 entries, each dialog is opened 40 times. `while_open`
// runs after the game has settled and before the dialog is closed.
void open_a_thousand(game_driver& game, const callback& while_open = {}) {
  for (std::size_t done = 0; done < 1000; ++done) {
    dialog_openers()[done % dialog_openers().size()].open(game);
    game.settle();
    dispatch(while_open);
    close_dialogs(game);
  }
}

// The peak is the whole program's, so it means most when this runs alone.
void memory_peak(benchmark::State& state) {
  game_driver game({.device = device_kind::tablet});
  desktop::painter painter(profile_of(device_kind::tablet));
  make_busy(game);
  for (auto _ : state) open_a_thousand(game, [&] { painter.paint(game.get<standin::screen>()); });
  state.counters["bytes"] = peak_resident_size();
  reject_on_problems(state, game);
}
BENCHMARK(memory_peak)->Iterations(1)->Unit(benchmark::kSecond);

// Without painting, whose caches fill and empty by turns.
void memory_growth(benchmark::State& state) {
  constexpr int rounds_that_fill_the_logs = 40;
  game_driver game({.device = device_kind::tablet});
  make_busy(game);
  // These rounds come before the first reading, so that what fills up once is not taken for
  // growth.
  for (int round = 0; round < rounds_that_fill_the_logs; ++round) open_a_thousand(game);

  const double before = heap_in_use();
  for (auto _ : state) open_a_thousand(game);
  const double growth = heap_in_use() - before;
  // Divided by the number of iterations, so the figure is the growth per thousand openings:
  // 2000000 bytes over 20 iterations are reported as 100000.
  state.counters["bytes"] = benchmark::Counter(growth, benchmark::Counter::kAvgIterations);
  reject_on_problems(state, game);
}
BENCHMARK(memory_growth)->Iterations(20)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace brek::bench
