#pragma once

#include <optional>

namespace brek {

enum class box_role { slot, filler, friends_control, gold_control };

// Which box stands where in the market's list. Boxes count from 0, and from the top down within a cell.
struct box_grid {
  int slot_count = 0;
  bool is_own = false;
  int boxes_per_cell = 1;

  int cell_count() const {
    constexpr int control_boxes = 2;
    return (slot_count + (is_own ? control_boxes : 0) + boxes_per_cell - 1) / boxes_per_cell;
  }

  // None for a place that stays bare.
  std::optional<box_role> role_of(int box) const {
    if (box < slot_count) return box_role::slot;
    if (!is_own) return box_role::filler;
    if (box > slot_count + 1) return {};
    const bool for_friends = boxes_per_cell == 1 ? box == slot_count : box % boxes_per_cell == 0;
    return for_friends ? box_role::friends_control : box_role::gold_control;
  }
};

}  // namespace brek
