#pragma once

#include <memory>

#include "engine/rewards.h"
#include "engine/services.h"
#include "engine/widget.h"

namespace brek {

// Holds rewards in the field view while the command that grants them is under way. Copies share one hold, so
// that both callbacks of a command can capture it. The first drop or release ends it and later ones do
// nothing; when the last copy goes with neither, it is released.
class reward_hold {
 public:
  reward_hold(services& services, reward_list rewards);
  reward_hold(services& services, const simple_reward_map& rewards);

  const reward_list& rewards() const;

  void drop_at(world_position position) const;
  void drop_on_screen(screen_point point) const;
  // From the widget's centre; released instead when the widget is gone.
  void drop_from(const ref<widget>& origin) const;
  void release() const;

 private:
  class state;
  std::shared_ptr<state> state_;
};

}  // namespace brek
