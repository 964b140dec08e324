#include "bench_game.h"
#include "desktop/painter.h"
#include "heap.h"

namespace brek::bench {
namespace {

// Wheel notches out and back in, each painted frame by frame as the camera glides, as a player zooms.
void zoom_back_and_forth(game_driver& game, desktop::painter& painter, int gestures) {
  auto& screen = game.get<standin::screen>();
  const screen_point pointer{screen.desktop().rect().w * 0.4, screen.desktop().rect().h * 0.4};
  for (int gesture = 0; gesture < gestures; ++gesture) {
    const int notch = gesture % 10 < 5 ? -1 : 1;
    screen.turn_wheel(pointer, notch);
    for (int frame = 0; frame < 8; ++frame) {
      game.step();
      painter.paint(game.get<standin::screen>());
    }
  }
}

// Two seconds of painting without zooming.
void rest(game_driver& game, desktop::painter& painter) {
  for (int frame = 0; frame < 100; ++frame) {
    game.step();
    painter.paint(game.get<standin::screen>());
  }
}

// Resident memory, which the caches of the painter and of the font libraries make, once minutes of zooming
// have come to rest.
void memory_zooming(benchmark::State& state) {
  game_driver game({.device = device_kind::tablet});
  desktop::painter painter(profile_of(device_kind::tablet));
  zoom_back_and_forth(game, painter, 10);
  rest(game, painter);
  const double before = resident_size();
  for (auto _ : state) zoom_back_and_forth(game, painter, 600);
  state.counters["while"] = resident_size();
  rest(game, painter);
  state.counters["bytes"] = resident_size();
  state.counters["growth"] = resident_size() - before;
  reject_on_problems(state, game);
}
BENCHMARK(memory_zooming)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace brek::bench
