#pragma once

#include <functional>
#include <string_view>

#include "engine/guidance.h"
#include "support/game_driver.h"
#include "tutorial/brek_tutorial.h"

namespace brek::test {

brek_tutorial& tutorial_of(game_driver& game);
// The row that the tutorial runs or waits on; 0 before it has chosen one.
int current_row(game_driver& game);

// A player who does only what the screen shows. It watches the cursor from touching down to lifting and its
// trail until it has faded, repeats that with a finger at the same pace, and taps speeches away.
class follower {
 public:
  explicit follower(game_driver& game) : game_(game) {}

  // The condition is asked in every frame in which the finger is up. When it does not come to hold, the error
  // names the row and what the lesson waits for.
  void play_until(const std::function<bool()>& condition, std::string_view what, seconds limit = 180s);
  // The limit holds for each row on the way.
  void play_to_row(int row, seconds limit = 180s);

  // Only watches, until the cursor touches down: the moment for a picture, or for straying.
  screen_point watch_until_cursor_touches();

  // Asked first in every frame, for what a text asks where there is no pointer; true when it has acted.
  std::function<bool()> also;

 private:
  bool tap_speech();
  void watch_cursor();
  void repeat(const screen_path& gesture);

  game_driver& game_;
  bool saw_cursor_up_ = false;
  screen_path seen_;
  screen_path copied_;  // Seen whole, and to be repeated once its trail has gone.
};

}  // namespace brek::test
