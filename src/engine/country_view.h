#pragma once

#include <string_view>

#include "engine/geometry.h"
#include "engine/ref.h"
#include "engine/rewards.h"

namespace brek {

// The view of the farm: rewards and tooltips over the field. Use the hold through `reward_hold`.
class field_view : public tracked {
 public:
  virtual reward_list convert_rewards(const simple_reward_map& rewards) const = 0;

  // Holds a list until it is dropped or cancelled, which has to happen exactly once.
  virtual void register_artifacs_list(const reward_list& rewards) = 0;
  virtual void show_artifacts_drop(const reward_list& rewards, world_position from) = 0;
  virtual void show_artifacts_drop_on_screen(const reward_list& rewards, screen_point from) = 0;
  virtual void cancel_artifacs_list(const reward_list& rewards) = 0;

  // How full the item's shed is.
  virtual int get_value_reward(std::string_view type_name) const = 0;
  virtual void show_field_tooltip(std::string_view text, screen_point at, rgba color) = 0;
};

}  // namespace brek
