/*
 * Derives both game ticks and server time from the server's clock; made at 5000 ms, it gives 200
 * ticks when the server reads 5200.
 */
#pragma once

#include "standin/parts.h"
#include "standin/server/server.h"

namespace brek::standin {

// Time stands still within a frame.
class frame_clock : public part, public game_clock {
 public:
  explicit frame_clock(const server& host) : server_(host), started_(host.now()) {}

  milliseconds tick_count_msec() const override { return server_.now() - started_; }
  milliseconds tick_count_msec_frame() const override { return tick_count_msec(); }
  milliseconds get_server_time_msec() const override { return server_.now(); }

 private:
  const server& server_;
  milliseconds started_;
};

}  // namespace brek::standin
