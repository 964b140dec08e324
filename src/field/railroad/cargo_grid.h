#pragma once

#include <array>
#include <compare>
#include <map>
#include <string>
#include <vector>

#include "engine/locomotive.h"
#include "engine/object_info.h"
#include "engine/services.h"
#include "engine/widget.h"

namespace brek {

inline constexpr int MAX_WAGON_COUNT = 3;
inline constexpr int ITEMS_ON_ROW = 4;

// Both count from 1.
struct box_index {
  int wagon = 0;
  int place = 0;

  friend auto operator<=>(const box_index&, const box_index&) = default;
};

inline constexpr auto all_box_indexes = [] {
  std::array<box_index, MAX_WAGON_COUNT * ITEMS_ON_ROW> indexes;
  for (int done = 0; box_index & index : indexes) {
    index = {done / ITEMS_ON_ROW + 1, done % ITEMS_ON_ROW + 1};
    ++done;
  }
  return indexes;
}();

enum class box_type {
  regular,      // Empty; only the farm's owner may fill it.
  help,         // Empty; help was asked for, and the player's level allows it.
  closed,       // Filled by the owner.
  help_closed,  // Filled by a friend.
  unknown,      // The server's state means nothing here; it is neither open nor filled.
};

constexpr bool is_filled(box_type type) { return type == box_type::closed || type == box_type::help_closed; }

struct cargo_box {
  box_type type = box_type::unknown;
  std::string slot_id;
  int cargo_id = 0;
  picture_source picture;
  int count = 0;
  locomotive_rewards rewards;
  std::string helper_id;

  bool is_open() const { return type == box_type::regular || type == box_type::help; }
  bool is_filled() const { return brek::is_filled(type); }
};

// The boxes of the train. Wagons that have no order are missing.
struct cargo_grid {
  std::map<box_index, cargo_box> boxes;
  // Slots past a wagon's places, which are only counted: those not filled, and those that a friend filled.
  int hidden_unfilled = 0;
  int hidden_helped = 0;

  const cargo_box* find(box_index index) const;
  bool is_complete() const;
  // One entry for each box that a friend has filled and that has a place, in grid order.
  std::vector<std::string> get_helpers() const;
  int get_helped_box_count() const { return static_cast<int>(get_helpers().size()) + hidden_helped; }
};

// The help records of the train's boxes, by slot id.
help_records locomotive_help_data(const help_records& all);

bool is_friend_capable_to_help(const object_info* item, int player_level);

// A help record decides over its slot's own state.
cargo_grid process_orders(services& services, const locomotive_orders& orders, const help_records& help);

struct ordered_item {
  int item_id = 0;
  std::string picture;  // Empty for an unknown item.
};

// The wagons' items, up to the first wagon that has no order.
std::vector<ordered_item> process_ordered_items(const object_catalogue& types,
                                                const locomotive_orders& orders);

}  // namespace brek
