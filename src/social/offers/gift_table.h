#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace brek {

inline constexpr int MAX_COUNT_DAY = 30;

struct gift_kind {
  std::string_view type_name;
  std::array<int, 6> amount_by_week;
};

// A week is one round through these. It serves the past and the coming days; today's gift is the engine's.
inline constexpr std::array<gift_kind, 5> SERVER_CONFIG{{{"exp", {100, 500, 1000, 1500, 2000, 2500}},
                                                         {"cow_feed", {3, 4, 5, 6, 7, 9}},
                                                         {"corn_seed", {1, 2, 3, 4, 5, 6}},
                                                         {"spade", {1, 2, 3, 4, 5, 6}},
                                                         {"gold", {6, 8, 9, 12, 14, 15}}}};

struct calendar_gift {
  std::string_view type_name;
  int amount = 0;
  bool marked = false;  // The last day of a week.
};

// The gift of a cell, counted from 0.
constexpr calendar_gift get_cicle_and_day(int index) {
  const auto week = static_cast<std::size_t>(index) / SERVER_CONFIG.size();
  const auto day = static_cast<std::size_t>(index) % SERVER_CONFIG.size();
  const gift_kind& kind = SERVER_CONFIG.at(day);
  return {kind.type_name, kind.amount_by_week.at(week), day + 1 == SERVER_CONFIG.size()};
}

// The calendar opens with two taken days in front of today.
constexpr int get_current_page(int today) {
  return today > MAX_COUNT_DAY ? MAX_COUNT_DAY - 1 : std::max(today, 2) - 2;
}

}  // namespace brek
