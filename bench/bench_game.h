#pragma once

#include <benchmark/benchmark.h>

#include "standin/windows/screen.h"
#include "support/game_driver.h"

namespace brek::bench {

using test::device_kind;
using test::game_driver;

// A game that went wrong has not done the work, so its figure is withheld.
inline void reject_on_problems(benchmark::State& state, game_driver& game) {
  if (const auto problems = game.problems(); !problems.empty()) state.SkipWithError(problems.front().c_str());
}

// Also frees them.
inline void close_dialogs(game_driver& game) {
  game.get<standin::screen>().close_all_modals();
  game.step();
}

}  // namespace brek::bench
