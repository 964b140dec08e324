#pragma once

#include <chrono>

namespace brek {

using namespace std::chrono_literals;

using seconds = std::chrono::duration<double>;
using whole_seconds = std::chrono::seconds;
using milliseconds = std::chrono::milliseconds;

inline whole_seconds rounded_up(seconds time) { return std::chrono::ceil<whole_seconds>(time); }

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
