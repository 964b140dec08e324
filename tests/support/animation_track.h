#pragma once

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "support/game_driver.h"

namespace brek::test {

// Straight lines between keys of (seconds, value), which is how the engine moves a track.
using keyframes = std::vector<std::pair<double, double>>;

inline double value_at(const keyframes& keys, double time) {
  if (time <= keys.front().first) return keys.front().second;
  for (std::size_t next = 1; next < keys.size(); ++next) {
    const auto [from_time, from] = keys[next - 1];
    const auto [to_time, to] = keys[next];
    if (time <= to_time) return std::lerp(from, to, (time - from_time) / (to_time - from_time));
  }
  return keys.back().second;
}

struct watched_value {
  std::function<double()> read;
  keyframes expected;
};

// Steps the game for `length`, frame by frame, and answers whether every value followed its keys throughout.
// The animation may have started up to two frames before the first step's end.
inline bool follow_keys(game_driver& game, seconds length, const std::vector<watched_value>& watched) {
  const double frame = game_driver::frame / 1.0s;
  std::vector<std::vector<double>> samples(watched.size());
  for (double passed = 0; passed < length / 1s; passed += frame) {
    game.step();
    for (std::size_t each = 0; each < watched.size(); ++each) samples[each].push_back(watched[each].read());
  }
  const auto follows_from = [&](int started_frames_ago) {
    for (std::size_t each = 0; each < watched.size(); ++each) {
      for (std::size_t at = 0; at < samples[each].size(); ++at) {
        const double time = static_cast<double>(at + started_frames_ago) * frame;
        if (std::abs(samples[each][at] - value_at(watched[each].expected, time)) > 1e-6) return false;
      }
    }
    return true;
  };
  return follows_from(0) || follows_from(1) || follows_from(2);
}

}  // namespace brek::test
