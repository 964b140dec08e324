#pragma once

#include <list>
#include <vector>

#include "engine/animators.h"
#include "engine/widget.h"
#include "standin/log_book.h"

namespace brek::standin {

// Plays each animation as a timeline: its groups and sequences are flattened into steps with start times.
class animation_player : public animation_manager {
 public:
  explicit animation_player(log_book& log) : log_(log) {}

  void add_animator(widget& target, const animator& animation) override;
  void cancel_animation(widget& target) override;
  bool all_complete() const override;

  void update(milliseconds elapsed);

 private:
  struct step {
    milliseconds start;
    milliseconds duration;
    animator action;
    bool done = false;
  };

  struct timeline {
    ref<widget> target;  // Cleared when the timeline is over.
    std::vector<step> steps;
    milliseconds time{};
  };

  static milliseconds flatten(const animator& animation, milliseconds start, std::vector<step>& steps);
  void advance(timeline& line, milliseconds elapsed);

  log_book& log_;
  std::list<timeline> timelines_;
};

}  // namespace brek::standin
