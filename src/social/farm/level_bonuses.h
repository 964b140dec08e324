#pragma once

#include <array>
#include <string_view>

namespace brek {

// Levels count from 0, so this is also the number of stars and of bonuses.
inline constexpr int max_building_level = 3;

struct bonus_kind {
  std::string_view image;
  std::string_view object_image;  // Empty for the building's own picture.
  std::string_view alert_key;
  std::string_view default_alert;
};

inline constexpr bonus_kind more_coins{
    "icon_donate_96", "icon_cart_128", "*BrekUpgradeFactoryAlertMoreCoins",
    "All production from this building brings to %d%% more gold when sending orders wagon"};
inline constexpr bonus_kind more_exp{
    "icon_star_96", "icon_cart_128", "*BrekUpgradeFactoryAlertMoreExp",
    "All production from this building brings to %d%% more experience when sending orders wagon"};
inline constexpr bonus_kind faster_work{"icon_clock_96", "", "*BrekUpgradeFactoryAlertFast",
                                        "All production is done in this building at %d%% faster"};

struct level_bonus {
  bonus_kind kind;
  int percent = 0;
};

// What the levels 1 to 3 bring. The feed mill only ever gets faster.
constexpr std::array<level_bonus, max_building_level> level_bonuses(std::string_view crafting_group) {
  if (crafting_group == "feed_mill") return {{{faster_work, 5}, {faster_work, 10}, {faster_work, 15}}};
  return {{{more_coins, 10}, {more_exp, 10}, {faster_work, 15}}};
}

}  // namespace brek
