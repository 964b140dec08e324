#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/services.h"
#include "engine/time.h"
#include "engine/widget.h"

namespace brek {

// Times count from the start of the animation, and a track's entries follow each other in time.
struct visible_entry {
  seconds begin{};
  std::optional<seconds> end;  // When it is given, the opposite is set at that time.
  bool visible = false;
};

// Offsets from the widget's place in the layout.
struct position_entry {
  seconds begin{};
  seconds end{};
  screen_point phone_from;
  screen_point phone_to;
  screen_point tablet_from;
  screen_point tablet_to;
};

struct value_entry {
  seconds begin{};
  seconds end{};
  double from = 0;
  double to = 0;
};

struct event_entry {
  seconds begin{};
  callback function;
};

struct widget_tracks {
  std::string tag;
  std::vector<visible_entry> visible;
  std::vector<position_entry> position;
  std::vector<value_entry> rotation;
  std::vector<value_entry> scale;
  std::vector<value_entry> scale_width;
  std::vector<value_entry> opacity;
  std::vector<event_entry> event;
};

using animation_table = std::vector<widget_tracks>;

// Plays the table on `root` and its descendants, in place of what they were playing. The anchor is given in
// fractions of each widget's size.
void animate_widget(services& services, const ref<widget>& root, const animation_table& animation,
                    screen_point anchor_coord = {0.5, 0.5});

// The widget's children keep their animations.
void stop_animate(services& services, const ref<widget>& target);

void set_anchor(widget& target, screen_point anchor_coord = {0.5, 0.5});

}  // namespace brek
