#pragma once

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/guidance.h"
#include "standin/parts.h"

namespace brek::standin {

// A stroke of the demonstration cursor: where the hand came in from, the path of its fingertip from touch to
// lift, its trail's opacity when the trail began, at its highest and when it was last seen, and how long it
// took from its highest to its last.
struct stroke {
  std::optional<screen_point> from;
  screen_path path;
  bool hand_seen = false;     // At some time while it touched.
  seconds held{};             // From touch to lift.
  std::vector<double> trail;  // Empty when it drew none.
  seconds fading{};
  std::string touched, lifted;  // What lay under the touch and the lift.
};

// "120,80", to the nearest point.
inline std::string point_text(screen_point point) {
  return std::to_string(std::lround(point.x)) + "," + std::to_string(std::lround(point.y));
}

// One change that a player can see.
struct sighting {
  std::string line;
  std::optional<stroke> drawn;
};

// What the engine's objects show a player, one short line for each change, as they report it: "show sheriff",
// "hide sheriff bubble", "bubble sheriff TEXT", "bubble sheriff gone", "walk sheriff FILE" with "back" for a
// route walked backwards, "jump sheriff FILE end", "play sheriff move loop", the cursor's "stroke ...", the
// arrow's "arrow over TARGET from X,Y to X,Y" for its tip's bounce and "arrow gone", and "sound NAME".
// Bounded like the other logs.
class sightings : public part {
 public:
  // What lies at a screen point: the tag of the widget that a finger there would reach, else the actor or
  // the field object under it, else "cell X,Y" of the ground.
  std::function<std::string(screen_point)> what_is_at;

  void add(std::string line, std::optional<stroke> drawn = {}) {
    if (seen_.size() == capacity) seen_.pop_front();
    seen_.push_back({std::move(line), std::move(drawn)});
    ++count_;
  }

  // What is seen only by looking, such as the text of a bubble, is looked at once every part has had its
  // frame, so that it comes in the frame in which it changed.
  void add_look(std::function<void()> look) { looks_.push_back(std::move(look)); }
  void look() const {
    for (const auto& each : looks_) each();
  }

  // Those after the first `count` ever added that are still kept.
  std::vector<sighting> since(long count) const {
    const long first = std::max(count, count_ - static_cast<long>(seen_.size()));
    return {seen_.end() - (count_ - first), seen_.end()};
  }
  long count() const { return count_; }

 private:
  static constexpr std::size_t capacity = 1024;
  std::deque<sighting> seen_;
  std::vector<std::function<void()>> looks_;
  long count_ = 0;
};

}  // namespace brek::standin
