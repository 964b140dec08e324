#pragma once

#include <functional>
#include <set>

#include "core/ui_utils.h"
#include "trade/orders/board_slots.h"

namespace brek {

// The nine sheets of the orders board dialog.
class order_sheets {
 public:
  order_sheets(ui_utils& ui, widget& dialog, std::function<void(int slot)> on_tap)
      : ui_(ui), dialog_(dialog), slots_(ui.engine()), on_tap_(std::move(on_tap)) {}

  ref<widget> cell(int slot) const;

  // Builds the sheets anew and answers how many it built.
  int rebuild();
  // Draws each sheet's state and answers whether the board has orders to show.
  bool update_order_desc(int selected_slot);
  void update_values_order_cell(int slot);
  // Moves the highlight and changes nothing else.
  void mark_selected(int selected_slot) const;

  void add_pending(int slot) { pending_idx_table_.insert(slot); }
  // A sheet is drawn as pending although its order has become active.
  bool has_outdated_pending() const;

  void stop_animations() const;

 private:
  bool update_order_cell(int slot);
  void draw_sheet(int slot, sheet_state state, bool selected);
  void set_pictures(const ref<widget>& sheet, sheet_state state, bool selected) const;

  ui_utils& ui_;
  widget& dialog_;
  board_slots slots_;
  std::function<void(int slot)> on_tap_;
  std::set<int> pending_idx_table_;
};

}  // namespace brek
