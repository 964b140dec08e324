/*
 * Steps next_ through the entries; running_for_ holds a value only while a command is under way. A
 * cycle is closed by an entry with no work of its own, which sends next_ back.
 */
#include "standin/guidance/command_queue.h"

#include <utility>

namespace brek::standin {

void command_queue::end_cycle() {
  if (open_cycle_) entries_.push_back({.closes = std::exchange(open_cycle_, {})});
}

void command_queue::clear() {
  entries_.clear();
  open_cycle_.reset();
  next_ = 0;
  running_for_.reset();
}

// A command that ends takes the rest of its frame, so every place that the cursor reaches is seen.
void command_queue::update(seconds elapsed) {
  while (!empty()) {
    if (!running_for_) {
      running_for_ = 0s;
      dispatch(entries_[next_].command.begin);
      // The command may have cleared the queue in its begin, which leaves nothing to advance.
      if (!running_for_) return;
    }
    const cursor_command& command = entries_[next_].command;
    const bool takes_time = command.duration > 0s;
    *running_for_ += elapsed;
    const bool done = *running_for_ >= command.duration;
    if (command.advance) command.advance(done ? 1 : *running_for_ / command.duration);
    // Commands without duration share a frame, but going back in a cycle ends it, so a cycle of
    // such commands cannot loop here for ever.
    if (!done || finish_command() || takes_time) return;
  }
  clear();
}

bool command_queue::finish_command() {
  running_for_.reset();
  auto& closed = entries_[next_].closes;
  // A count of 2 goes to 1 and repeats, then to 0 and moves on.
  const bool repeats = closed && (closed->runs_left < 0 || --closed->runs_left > 0);
  next_ = repeats ? closed->first : next_ + 1;
  repeats_ += repeats ? 1 : 0;
  return repeats;
}

std::optional<screen_point> command_queue::next_jump() const {
  for (std::size_t index = next_; index < entries_.size(); ++index) {
    if (const auto& point = entries_[index].command.jumps_to) return point;
  }
  return {};
}

}  // namespace brek::standin
