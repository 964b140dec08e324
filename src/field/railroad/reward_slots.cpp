/*
 * Packs the non-zero amounts of exp, coins and rating into numbered widget slots without gaps, and
 * returns each icon with its reward so that the reward can later drop from it.
 */
#include "field/railroad/reward_slots.h"

#include <tuple>

#include "core/reward_hold.h"
#include "engine/concat.h"

namespace brek {

std::vector<shown_reward> set_rewards(ui_utils& ui, const ref<widget>& parent, reward_slots slots,
                                      locomotive_rewards rewards) {
  const std::tuple<const char*, const char*, int> kinds[] = {{"exp", "ui_icon_star", rewards.exp},
                                                             {"coins", "ui_shop_icon_coin", rewards.coins},
                                                             {"rating", "icon_ticket", rewards.rating}};
  std::vector<shown_reward> shown;
  int slot = 1;
  for (const auto& [name, picture, amount] : kinds) {
    // A zero takes no slot, and what exceeds the row is neither shown nor returned. With two slots
    // and exp 5, coins 0, rating 3, exp goes to slot 1 and rating to slot 2.
    if (amount == 0 || slot > slots.count) continue;
    const std::string image = concat(slots.image_prefix, slot);
    ui.setup_properties(
        parent, {{.tag = concat(slots.label_prefix, slot), .caption = to_text(amount), .visible = true},
                 {.tag = image, .texture_name = ui.device_picture(picture), .visible = true}});
    shown.push_back({ui.find_el(image, parent), {{name, amount}}});
    ++slot;
  }
  // `slot` now stands one past the last filled slot, so a full row hides nothing.
  for (; slot <= slots.count; ++slot) {
    ui.show_all({concat(slots.label_prefix, slot), concat(slots.image_prefix, slot)}, false, parent);
  }
  return shown;
}

void show_rewards_animation(services& services, const ref<widget>& origin, const simple_reward_map& rewards) {
  reward_hold(services, rewards).drop_from(origin);
}

}  // namespace brek
