/*
 * Plays the tutorial by copying what the cursor on the screen demonstrates. In each frame
 * `play_until` first acts on what is there, a special wish or a speech, and otherwise steps the
 * game and watches the cursor. `watch_cursor` gathers one whole gesture from touch to lift, waits
 * for its trail to fade and hands it to `repeat`. The gathered paths live in the follower between
 * frames and are dropped when a new run begins.
 */
#include "support/follower.h"

#include "standin/guidance/cursor_node.h"
#include "standin/thread_scheduler.h"
#include "standin/tutorial_gate.h"
#include "standin/windows/screen.h"

namespace brek::test {
namespace {

// Null while there is no cursor, so callers have to check it.
ref<standin::cursor_node> cursor_of(game_driver& game) {
  return game.get<standin::screen>().top_desktop().find<standin::cursor_node>("tutorial_cursor");
}

}  // namespace

brek_tutorial& tutorial_of(game_driver& game) {
  // The cast to a reference throws if the gate holds another kind of tutorial.
  return dynamic_cast<brek_tutorial&>(*game.get<standin::tutorial_gate>().tutorial);
}

int current_row(game_driver& game) { return tutorial_of(game).active_stage().value_or(0); }

void follower::play_until(const std::function<bool()>& condition, std::string_view what, seconds limit) {
  saw_cursor_up_ = false;
  seen_.clear();
  copied_.clear();
  // Measured on the server's clock, so the limit is game time and not the time that the test
  // takes.
  const seconds deadline = game_.server().now() + limit;
  while (!condition()) {
    if (game_.server().now() > deadline) {
      std::string message = concat("stuck in row ", current_row(game_), " on the way to ", what);
      for (const auto& wait : game_.get<standin::thread_scheduler>().describe_waits()) {
        message += "\n  a task waits at " + wait;
      }
      for (const auto& line : game_.log().errors.lines()) message += "\n  error: " + line;
      throw std::runtime_error(message);
    }
    // After acting, the condition is asked again before another frame passes. When `also` has
    // acted, the speech is left for the next round.
    if ((also && also()) || tap_speech()) continue;
    game_.step();
    watch_cursor();
  }
}

void follower::play_to_row(int row, seconds limit) {
  // Reads the row anew each time, so a lesson that jumps over rows, say from 3 to 5, ends the loop
  // too.
  for (int from = current_row(game_); from < row; from = current_row(game_)) {
    play_until([&] { return current_row(game_) > from; }, concat("row ", row), limit);
  }
}

screen_point follower::watch_until_cursor_touches() {
  game_.run_until([&] { return cursor_of(game_) && cursor_of(game_)->is_down(); },
                  "the cursor to touch down");
  return cursor_of(game_)->tip();
}

// A speech without its hint is not one to tap away.
bool follower::tap_speech() {
  if (!game_.get<standin::screen>().top_desktop().find_visible_child("tap_to_continue_caption")) return false;
  game_.tap("ui_tutorial_npc_dialog/window_button");
  return true;
}

void follower::watch_cursor() {
  const auto cursor = cursor_of(game_);
  if (cursor && cursor->is_down() && copied_.empty()) {
    // A touch that was already under way when watching began is ignored, as its start was missed;
    // the follower waits for the next whole one.
    if (saw_cursor_up_) seen_.push_back(cursor->tip());
    return;
  }
  // The cursor has lifted, so the path is complete. Until it has been repeated or dropped,
  // `copied_` also keeps a new touch from being gathered.
  if (!seen_.empty()) copied_ = std::exchange(seen_, {});
  saw_cursor_up_ = copied_.empty();
  // A cursor that has vanished has broken its demonstration off. Its trail is watched to its end.
  if (!cursor || !cursor->visible()) copied_.clear();
  if (copied_.empty() || cursor->shows_trail()) return;
  // Emptied before the finger moves, so the same gesture is not made twice.
  repeat(std::exchange(copied_, {}));
}

void follower::repeat(const screen_path& gesture) {
  const rectangle screen = game_.engine().windows().desktop().rect();
  // Only the two ends must be on the screen; points between them may leave it. The path is never
  // empty here, as `front` and `back` require.
  if (!screen.contains(gesture.front()) || !screen.contains(gesture.back())) {
    throw std::runtime_error(concat("in row ", current_row(game_), " the cursor points off the screen"));
  }
  game_.press(gesture.front());
  for (const screen_point point : gesture) game_.move(point);
  game_.release(gesture.back());
}

}  // namespace brek::test
