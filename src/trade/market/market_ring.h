#pragma once

#include <optional>

namespace brek {

// The markets form a ring: the player's own, then the friends' at the positions from 1.
inline constexpr int home_position = 0;

// Where the two buttons lead; one that leads nowhere is hidden.
struct ring_neighbours {
  std::optional<int> prev;
  std::optional<int> next;

  friend bool operator==(const ring_neighbours&, const ring_neighbours&) = default;
};

// `position` is absent on the farm of somebody who is not in the ring.
inline ring_neighbours neighbours_in_ring(std::optional<int> position, int friend_count) {
  const auto friend_at = [=](int at) { return at <= friend_count ? std::optional(at) : std::nullopt; };
  if (!position) return {friend_at(1), friend_at(2)};
  if (*position == home_position)
    return {friend_count > 1 ? friend_at(friend_count) : std::nullopt, friend_at(1)};

  const int prev = friend_count > 2 ? *position - 1 : home_position;
  const auto next = friend_at(*position + 1);
  // One way home is enough.
  return {prev, next || prev == home_position ? next : home_position};
}

}  // namespace brek
