#pragma once

#include "standin/server/farm_rules.h"
#include "standin/server/server.h"

namespace brek::standin {

// Turns experience into levels, whichever department booked it. A farm file starts at the foot of its level.
class experience : public part {
 public:
  experience(server& host, const farm_rules& rules)
      : server_(host), rules_(rules), level_reached_at_(host.home().count("exp")) {}

  void update(milliseconds) override {
    farm& home = server_.home();
    const int needed = rules_.exp_to_leave(home.level);
    if (home.count("exp") - level_reached_at_ < needed) return;
    level_reached_at_ += needed;
    ++home.level;
    server_.changed();
  }

 private:
  server& server_;
  const farm_rules& rules_;
  int level_reached_at_;
};

}  // namespace brek::standin
