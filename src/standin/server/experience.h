#pragma once

#include "standin/server/farm_rules.h"
#include "standin/server/server.h"

namespace brek::standin {

// Turns experience into levels, whichever department booked it. A farm file starts at the foot of its level.
class experience : public part {
 public:
  experience(server& host, const farm_rules& rules)
      : server_(host), rules_(rules), level_reached_at_(host.home().count("exp")) {}

  // Since the player reached the level, and to reach the next.
  int gained() const { return server_.home().count("exp") - level_reached_at_; }
  int needed() const { return rules_.exp_to_leave(server_.home().level); }

  void update(milliseconds) override {
    if (gained() < needed()) return;
    level_reached_at_ += needed();
    ++server_.home().level;
    server_.changed();
  }

 private:
  server& server_;
  const farm_rules& rules_;
  int level_reached_at_;
};

}  // namespace brek::standin
