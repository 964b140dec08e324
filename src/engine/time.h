#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>

namespace brek {

using namespace std::chrono_literals;

using seconds = std::chrono::duration<double>;
using whole_seconds = std::chrono::seconds;
using milliseconds = std::chrono::milliseconds;

// The server's times may be anything, so the result is kept small enough to reckon with in milliseconds.
inline whole_seconds rounded_up(seconds time) {
  constexpr double longest = 1e12;
  if (std::isnan(time.count())) return 0s;
  return std::chrono::ceil<whole_seconds>(seconds(std::clamp(time.count(), -longest, longest)));
}

class game_clock {
 public:
  virtual ~game_clock() = default;

  // Since the engine started: now, and at the beginning of this frame.
  virtual milliseconds tick_count_msec() const = 0;
  virtual milliseconds tick_count_msec_frame() const = 0;

  // Since the server's epoch.
  virtual milliseconds get_server_time_msec() const = 0;
  seconds get_server_time_sec() const { return get_server_time_msec(); }
};

}  // namespace brek
