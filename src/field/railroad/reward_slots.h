#pragma once

#include <vector>

#include "core/ui_utils.h"
#include "engine/locomotive.h"
#include "engine/rewards.h"

namespace brek {

// A row of labels and icons, whose tags are a prefix and a number from 1.
struct reward_slots {
  std::string_view label_prefix;
  std::string_view image_prefix;
  int count;
};

struct shown_reward {
  ref<widget> icon;
  simple_reward_map reward;
};

// Fills the slots from the first with the rewards that are not 0, and hides the rest.
std::vector<shown_reward> set_rewards(ui_utils& ui, const ref<widget>& parent, reward_slots slots,
                                      locomotive_rewards rewards);

// Drops rewards that the server grants anyway from the middle of a widget.
void show_rewards_animation(services& services, const ref<widget>& origin, const simple_reward_map& rewards);

}  // namespace brek
