#pragma once

#include <vector>

#include "standin/sightings.h"

namespace brek::standin {

// Sees the cursor's strokes as a player does, from where the hand comes in to where it lifts, and the trail
// until it has faded or gone. A demonstration that repeats is seen once, until it changes or stops.
class stroke_watch {
 public:
  explicit stroke_watch(sightings& seen) : seen_(seen) {}

  // The hand begins to move through the air.
  void flies_from(screen_point start) { from_ = start; }
  void touches(screen_point point);
  // While it touches: a move that begins elsewhere, and each point that it passes.
  void jumps_to(screen_point point);
  void passes(screen_point point);
  void lifts(screen_point point);
  // Whether the hand can be seen now.
  void sees_hand(bool seen);
  // Each frame, with the trail's opacity while there is a trail.
  void sees_trail(std::optional<double> opacity, seconds elapsed);
  void stops();
  void begins_again();

 private:
  void report();

  sightings& seen_;
  std::optional<screen_point> from_;
  std::optional<stroke> drawn_;
  bool down_ = false;
  std::vector<stroke> pass_, last_pass_;
};

}  // namespace brek::standin
