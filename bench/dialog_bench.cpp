/*
 * Times how long dialogs take to open: one benchmark for each entry of the opener table,
 * registered during static initialization, and one for a friends list at two lengths. Each pass
 * opens a dialog, lets the game settle and closes it again, so the next pass starts from a screen
 * without dialogs.
 */
#include <optional>

#include "dialog_openers.h"
#include "engine/concat.h"
#include "social/friends/friends_params.h"
#include "standin/server/people.h"
#include "standin/windows/engine_dialogs.h"

namespace brek::bench {
namespace {

// Includes the closing, and the frames in between.
void open_dialog(benchmark::State& state, const dialog_opener& dialog) {
  // Game time passes, so the farm is renewed before an offer ends or the train leaves.
  constexpr int openings_per_farm = 100;
  std::optional<game_driver> game;
  for (int done = 0; auto _ : state) {
    // Passes 0, 100, 200 and so on get a new farm with the timer paused. Pass 0 is among them, so
    // the optional is filled before its first use.
    if (done++ % openings_per_farm == 0) {
      state.PauseTiming();
      make_busy(game.emplace(test::game_setup{.device = device_kind::tablet}));
      state.ResumeTiming();
    }
    open_fully(*game, dialog);
    close_dialogs(*game);
  }
  reject_on_problems(state, *game);
}

[[maybe_unused]] const bool registered = [] {
  for (const dialog_opener& dialog : dialog_openers()) {
    benchmark::RegisterBenchmark(("open_dialog/" + dialog.name).c_str(), open_dialog, dialog)
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

void friends_list(benchmark::State& state) {
  game_driver game;
  for (int number = 0; number < state.range(); ++number) {
    standin::person neighbour{{{.user_id = concat("9", number), .first_name = "Pat", .level = 5}}};
    neighbour.is_friend = neighbour.is_in_game = neighbour.is_neighbor = true;
    game.server().get<standin::people>().add(neighbour);
  }
  for (auto _ : state) {
    game.get<standin::engine_dialogs>().open("ui_invite_friends",
                                             invite_friends_params{.active_tab = neighbours_tab::list});
    game.settle();
    // A shorter list is quicker to build, so its time would not stand for the length asked for.
    if (std::ssize(standin::node_of(game.at("friends_spinboard")).children()) < state.range())
      return state.SkipWithError("the list is incomplete");
    close_dialogs(game);
  }
  reject_on_problems(state, game);
}
BENCHMARK(friends_list)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brek::bench
