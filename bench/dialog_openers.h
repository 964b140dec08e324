#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bench_game.h"

namespace brek::bench {

struct dialog_opener {
  std::string name;
  std::function<void(game_driver&)> open;
};

// One for every dialog module.
const std::vector<dialog_opener>& dialog_openers();

// Gives the grown farm's dialogs something to show: a full market.
void make_busy(game_driver& game);

// Until the dialog has the server's answers too, which is when some of them build their lists.
void open_fully(game_driver& game, const dialog_opener& dialog);

}  // namespace brek::bench
