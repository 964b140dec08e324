#pragma once

#include "core/ui_utils.h"
#include "engine/list_view.h"
#include "engine/orders_board.h"

namespace brek {

// The pieces of the layout "ui_orders" that both of its dialogs build.

ref<widget> find_order_cell(const widget& dialog, int slot);
bool has_sheet(const ref<widget>& cell);
// In place of what the cell holds.
void build_sheet(const ui_utils& ui, widget& cell);
void show_sheet_rewards(const ui_utils& ui, const ref<widget>& cell, bool shown);
void set_sheet_rewards(const ui_utils& ui, const ref<widget>& cell, order_rewards rewards);

void show_form_rewards(const ui_utils& ui, widget& dialog, bool shown);
void set_form_rewards(const ui_utils& ui, const widget& dialog, order_rewards rewards);

enum class item_popups { off, on };

// Lists `items`, which has to outlive the list, against what the sheds hold.
list_delegate order_items_delegate(const ui_utils& ui, const order_items& items, item_popups popups);

}  // namespace brek
