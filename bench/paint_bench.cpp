/*
 * Times the painting of one screen with the orders board open. The game is not stepped inside the
 * loop, so every pass paints the same state.
 */
#include "bench_game.h"
#include "desktop/painter.h"

namespace brek::bench {
namespace {

void paint_frame(benchmark::State& state) {
  game_driver game({.device = device_kind::tablet});
  desktop::painter painter(profile_of(device_kind::tablet));
  game.tap_object("orders_board");
  game.tap("contract_cell_0");
  game.run_for(2s);
  // The first frame loads the fonts.
  painter.paint(game.get<standin::screen>());
  for (auto _ : state) painter.paint(game.get<standin::screen>());
  reject_on_problems(state, game);
}
BENCHMARK(paint_frame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brek::bench
