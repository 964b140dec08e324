/*
 * Builds the sheets of the orders board inside the dialog's cells and redraws them as the orders
 * change. A rebuild refills the cells; update_order_desc then draws each state on them, building a
 * sheet that is still missing, while mark_selected swaps only the pictures. The slots drawn as
 * pending are remembered in pending_idx_table_, which tells when such a drawing is out of date.
 */
#include "trade/orders/order_sheets.h"

#include <algorithm>

#include "engine/concat.h"
#include "engine/device.h"
#include "trade/orders/order_widgets.h"
#include "trade/orders/sheet_animations.h"

namespace brek {

ref<widget> order_sheets::cell(int slot) const { return find_order_cell(dialog_, slot); }

int order_sheets::rebuild() {
  int built = 0;
  for (int slot = 0; slot < board_slot_count; ++slot) built += update_order_cell(slot) ? 1 : 0;
  return built;
}

bool order_sheets::update_order_cell(int slot) {
  const auto sheet = cell(slot);
  const int id = slots_.order_id(slot);
  if (!sheet || id < 0) return false;
  const order_status order = slots_.status(slot);
  sheet->set_visible(order.exists);
  // Returns before anything is built, so a finished cancel leaves the cell's content as it is and
  // is not counted by rebuild.
  if (!order.exists || order.is_cancel_finished()) return false;

  build_sheet(ui_, *sheet);
  // Has to follow build_sheet, which clears the cell and with it the old captions.
  if (!order.cancelled && !order.pending) set_sheet_rewards(ui_, sheet, slots_.rewards(slot));
  sheet->touch().action = [this, slot] { on_tap_(slot); };
  if (ui_.engine().device().is_tablet) {
    ui_.set_caption("order_sheet_name", ui_.engine().board_orders().get_order_name(id), sheet);
    ui_.show("order_sheet_name", true, sheet);
  }
  return true;
}

void order_sheets::update_values_order_cell(int slot) {
  // A slot that has been empty since the dialog opened has no sheet yet.
  if (has_sheet(cell(slot)) || update_order_cell(slot))
    set_sheet_rewards(ui_, cell(slot), slots_.rewards(slot));
}

bool order_sheets::update_order_desc(int selected_slot) {
  bool orders_on_board = false;
  for (int slot = 0; slot < board_slot_count; ++slot) {
    const sheet_state state = sheet_state_of(slots_.status(slot));
    if (state == sheet_state::no_order || !cell(slot)) continue;
    // has_sheet is asked first, so a sheet already there is not rebuilt at each update and its
    // animations keep their widgets.
    if (has_sheet(cell(slot)) || update_order_cell(slot)) draw_sheet(slot, state, slot == selected_slot);
    // A board with nothing but finished cancels counts as empty.
    orders_on_board = orders_on_board || state != sheet_state::cancel_finished;
  }
  return orders_on_board;
}

void order_sheets::draw_sheet(int slot, sheet_state state, bool selected) {
  const auto sheet = cell(slot);
  if (state == sheet_state::pending) {
    add_pending(slot);
    ui_.show("clock_on_sheet_icon", true, sheet);
    ui_.show("order_sheet_name", false, sheet);
    show_sheet_rewards(ui_, sheet, false);
  } else if (state != sheet_state::cancel_finished) {
    // The pending drawing has hidden the name and shown a clock, so the sheet is built anew once,
    // when its slot leaves the table.
    if (pending_idx_table_.erase(slot) > 0) update_order_cell(slot);
    const bool available = state == sheet_state::available;
    ui_.show("order_sheet", available, sheet);
    show_sheet_rewards(ui_, sheet, available);
    ui_.show("check_btn", available && slots_.is_order_completed(slot), sheet);
    ui_.show_all({"clock_icon", "clock_on_sheet_icon", "order_scrap_icon"}, !available, sheet);
  }
  set_pictures(sheet, state, selected);
}

void order_sheets::mark_selected(int selected_slot) const {
  for (int slot = 0; slot < board_slot_count; ++slot) {
    const sheet_state state = sheet_state_of(slots_.status(slot));
    if (state != sheet_state::no_order && has_sheet(cell(slot)))
      set_pictures(cell(slot), state, slot == selected_slot);
  }
}

void order_sheets::set_pictures(const ref<widget>& sheet, sheet_state state, bool selected) const {
  // A finished cancel is drawn with the plain pictures even if its slot is the selected one.
  const bool finished = state == sheet_state::cancel_finished;
  const auto set = [&](std::string_view tag, std::string_view picture) {
    ui_.set_texture(tag, ui_.device_picture(concat(picture, selected && !finished ? "_selected" : "")),
                    sheet);
  };
  set("order_sheet", "ui_order_sheet");
  set("pushpin_icon", "ui_order_pushpin");
  set("order_scrap_icon", "ui_order_scrap");
  set("clock_icon", "ui_orders_icons_time");
  if (!finished) set("clock_on_sheet_icon", "ui_orders_icons_time");
}

bool order_sheets::has_outdated_pending() const {
  // draw_sheet erases a slot whose order is active again, so the redraw that this asks for also
  // ends the condition.
  return std::ranges::any_of(pending_idx_table_, [this](int slot) {
    const order_status order = slots_.status(slot);
    return order.exists && !order.cancelled && !order.pending;
  });
}

void order_sheets::stop_animations() const {
  for (int slot = 0; slot < board_slot_count; ++slot) stop_sheet_animations(ui_.engine(), cell(slot));
}

}  // namespace brek
