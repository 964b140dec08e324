#pragma once

#include <vector>

#include "standin/seeded_random.h"
#include "support/game_driver.h"

namespace brek::test {

// A player without a plan: taps, drags and holds, mostly on things that can be hit.
class monkey {
 public:
  monkey(game_driver& game, random_source& dice) : game_(game), dice_(dice) {}

  // One gesture, which takes some frames.
  void act();
  // Taps one of the widgets that a finger can reach.
  void tap_a_widget();

 private:
  screen_point any_target();
  screen_point anywhere();
  std::vector<screen_point> widget_points();
  screen_point look_at_something();
  void hold(screen_point point);
  void use_keyboard();

  game_driver& game_;
  random_source& dice_;
};

}  // namespace brek::test
