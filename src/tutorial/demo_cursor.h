#pragma once

#include "engine/guidance.h"
#include "engine/services.h"

namespace brek {

struct items_animation {
  screen_path cursor_path1;  // To the tool.
  screen_path cursor_path2;  // Over the items.
  ref<widget> item_widget;
  seconds time = 1.5s;
};

// The hand that shows the player what to do. A demonstration is queued behind the one before and repeats
// until the cursor is stopped. When the cursor's layout cannot be built, nothing is shown.
class demo_cursor {
 public:
  explicit demo_cursor(services& services) : services_(services) {}

  // Builds the widget when there is none.
  ref<cursor_widget> get_cursor();
  void destroy();
  void stop_and_hide_cursor();
  // At once, though queue mode is on, and the carried tool goes back into its bubble: the player has taken
  // the real one.
  void stop_at_once();
  void raise();
  void wait(seconds time);
  bool animating() const;
  // Changes whenever a demonstration begins or the cursor stops or goes, so that whoever began one can tell
  // whether it still runs.
  int demonstration() const { return demonstration_; }

  // Where the cursor comes flying in from.
  screen_point top_right_point_of(screen_point point) const { return away_from(point, {200, 100}); }
  screen_point top_left_point_of(screen_point point) const { return away_from(point, {-200, 100}); }
  screen_point bottom_left_point_of(screen_point point) const { return away_from(point, {-200, -100}); }
  screen_path generate_arc_path(screen_point from, screen_point to) const;

  void animate_cursor_pointing(screen_point from, screen_point to);
  // One tap, where the cursor will be by then.
  void animate_cursor_pointing_single();
  // Flies in from the upper right and taps once, not again.
  void animate_one_tap(screen_point target);
  void animate_tap_and_put(screen_point item, screen_point field);
  void animate_put(screen_point item, screen_point field);
  void animate_tap_and_hold(screen_point from, screen_point item);
  void make_cursor_animation_on_items(const items_animation& config);

 private:
  ref<cursor_widget> find() const;
  screen_point away_from(screen_point point, screen_point phone_offset) const;
  void fly(cursor_widget& cursor, screen_point from, screen_point to) const;
  template <class Commands>
  void repeat(Commands commands);

  services& services_;
  int demonstration_ = 0;
};

}  // namespace brek
