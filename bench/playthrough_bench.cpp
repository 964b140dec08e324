/*
 * Times the whole tutorial from a new farm, with the making and the destruction of the game
 * included in each pass.
 */
#include "bench_game.h"
#include "support/whole_tutorial.h"

namespace brek::bench {
namespace {

void playthrough(benchmark::State& state) {
  for (auto _ : state) {
    game_driver game({.farm = "new", .lessons = true});
    test::play_whole_tutorial(game);
    reject_on_problems(state, game);
  }
}
BENCHMARK(playthrough)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brek::bench
