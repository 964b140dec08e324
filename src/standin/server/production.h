#pragma once

#include "standin/server/farm_rules.h"
#include "standin/server/server.h"

namespace brek::standin {

enum class work_stage { idle, busy, ready };

// Plots, animals and factories: each takes goods, works for a while and gives other goods.
class production : public part {
 public:
  static constexpr std::size_t queue_length = 3;

  // The engine's own, from an object's bubble.
  production(server& host, const farm_rules& rules) : server_(host), rules_(rules) {
    host.list_as_paid({"produce", "speed_up"});
  }

  // Sows a plot, feeds an animal or adds to a factory's queue.
  bool start(int object_id, const object_type& product);
  // Takes what has waited longest, if its shed has room.
  bool collect(int object_id);

  // None when nothing is being made, or nothing waits to be collected.
  const recipe* in_work(const farm_object& object) const;
  const recipe* finished(const farm_object& object) const;
  // For a factory, which can be both, ready goes before busy.
  work_stage stage_of(const farm_object& object) const;

  void update(milliseconds elapsed) override;

 private:
  void advance(farm_object& object);

  server& server_;
  const farm_rules& rules_;
};

// A factory stays in its first state whatever it does.
qvn_object_state state_for(producer_kind kind, work_stage stage);

}  // namespace brek::standin
