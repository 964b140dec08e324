#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/callback.h"
#include "engine/geometry.h"
#include "engine/time.h"

namespace brek::standin {

struct cursor_command {
  callback begin;
  seconds duration{};
  std::function<void(double share)> advance;  // Ends with a share of 1.
  std::optional<screen_point> jumps_to;
};

// Runs the cursor's commands one after another. A command may add others, or clear the queue.
class command_queue {
 public:
  void add(cursor_command command) { entries_.push_back({std::move(command)}); }
  // A negative count repeats for ever.
  void begin_cycle(int count) { open_cycle_ = {entries_.size(), count}; }
  void end_cycle();
  void clear();
  bool empty() const { return next_ == entries_.size(); }

  void update(seconds elapsed);
  // Where the next command that jumps will put the cursor.
  std::optional<screen_point> next_jump() const;
  // How often a cycle has gone back to its start.
  int repeats() const { return repeats_; }

 private:
  struct cycle {
    std::size_t first;
    int runs_left;
  };

  struct entry {
    cursor_command command;
    std::optional<cycle> closes;
  };

  // Answers whether it went back to the start of a cycle.
  bool finish_command();

  std::vector<entry> entries_;
  std::optional<cycle> open_cycle_;
  std::size_t next_ = 0;
  std::optional<seconds> running_for_;
  int repeats_ = 0;
};

}  // namespace brek::standin
