#pragma once

#include <variant>
#include <vector>

#include "engine/callback.h"
#include "engine/geometry.h"
#include "engine/time.h"

namespace brek {

class widget;

struct animation_animator_pause {
  seconds duration{};
};

struct animation_animator_event {
  callback function;
};

struct animation_animator_translate {
  screen_point from;
  screen_point to;
  seconds duration{};
  bool sinus = false;  // Swings to `to` and back, so that it ends where it began.
};

struct animation_range {
  double from = 0;
  double to = 0;
  seconds duration{};
};

struct animation_animator_rotate : animation_range {};
struct animation_animator_scale : animation_range {};
struct animation_animator_scale_width : animation_range {};
struct animation_animator_alpha : animation_range {};

struct animation_animator_group;
struct animation_animator_sequency;

using animator =
    std::variant<animation_animator_pause, animation_animator_event, animation_animator_translate,
                 animation_animator_rotate, animation_animator_scale, animation_animator_scale_width,
                 animation_animator_alpha, animation_animator_group, animation_animator_sequency>;

// Runs its members together.
struct animation_animator_group {
  std::vector<animator> members;
};

// Runs its members one after another.
struct animation_animator_sequency {
  std::vector<animator> members;
};

class animation_manager {
 public:
  virtual ~animation_manager() = default;

  // Plays on the widget's transform, beside what already runs there, and ends with the widget.
  virtual void add_animator(widget& target, const animator& animation) = 0;
  // Leaves the transform as it stands; the widget's children keep their animations.
  virtual void cancel_animation(widget& target) = 0;
  virtual bool all_complete() const = 0;
};

}  // namespace brek
