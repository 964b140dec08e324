/*
 * Shows the board while a sent order is under way and asks to be closed when the time has run out.
 * draw_board resets the layout, builds sheets for orders that are not cancelled and then marks
 * those that wait; update_dialog takes the same path. A tap stores the order in current_order_,
 * shows or hides the form's parts and refills the goods list, which reads that variable. The timer
 * moves the progress bar and its caption.
 */
#include "trade/orders/orders_in_process_dialog.h"

#include <algorithm>
#include <cmath>

#include "engine/controls.h"
#include "trade/orders/order_widgets.h"
#include "trade/orders/wagon_logic.h"

namespace brek {
namespace {

constexpr double reward_coins_factor = 0.5;

}  // namespace

orders_in_process_dialog::orders_in_process_dialog(dialog_context context, wagon_actor& wagon)
    : script_dialog(context), board_(services_.board_orders()), slots_(services_) {
  bind_action("close_button", [this] { dialog_.end_dialog(); });
  // The wagon is kept by reference until the button is pressed, so it has to outlive the dialog.
  bind_action("donate_btn", [this, &wagon] {
    wagon.run_wagon_out();
    dialog_.end_dialog();
  });
  bind_delegate("materials_tbl", order_items_delegate(ui_, current_order_, item_popups::off));
}

void orders_in_process_dialog::on_init_dialog() {
  load_layout("ui_orders");
  draw_board();
}

void orders_in_process_dialog::draw_board() {
  // Comes first because it empties the cells and hides parts that the lines below show again.
  // Without orders the message is set and no sheet is built.
  show_base_view();
  const int count = std::min(board_.get_orders_count(), board_slot_count);
  if (count == 0) return ui_.set_caption("recommend", "На данный момент заказов нет.", dialog_);

  for (int slot = 0; slot < count; ++slot) create_order_cell(slot);
  ui_.show_all({"progress_bg", "status_lbl"}, true, dialog_);
  show_form_rewards(ui_, dialog_, false);
  ui_.set_caption("recommend", "Этот заказ выполняется, подождите", dialog_);
  ui_.set_caption("status_lbl", "Будь на связи", dialog_);
  draw_sheets();
}

void orders_in_process_dialog::show_base_view() {
  ui_.show("recommend", true, dialog_);
  ui_.show_all({"materials_tbl", "progress_bg", "coins_count", "coins_icon", "status_lbl", "wait_clock_bg",
                "donate_btn_bg", "send_btn_bg", "cancel_btn_bg"},
               false, dialog_);
  if (const auto row = dialog_.find_child("top_tbl")) ui_.show_all({"star_count", "star_icon"}, false, row);

  for (int slot = 0; slot < board_slot_count; ++slot) {
    if (const auto cell = find_order_cell(dialog_, slot)) {
      cell->clear_children();
      // A cell that gets no new sheet would otherwise still react to a tap with the slot's former
      // rewards.
      cell->touch().action = {};
    }
  }
}

void orders_in_process_dialog::create_order_cell(int slot) {
  const int id = slots_.order_id(slot);
  const auto cell = find_order_cell(dialog_, slot);
  if (!cell || board_.is_order_cancelled(id)) return;

  order_rewards rewards = board_.get_order_rewards(board_.get_order(id));
  // Half the coins, rounded up: 7 gives 3.5 and then 4. The exp is not reduced.
  rewards.coins = static_cast<int>(std::ceil(rewards.coins * reward_coins_factor));
  build_sheet(ui_, *cell);
  set_sheet_rewards(ui_, cell, rewards);
  // The reduced rewards are copied into the action, so that the form shows the same coins as the
  // sheet.
  cell->touch().action = [this, slot, rewards] { on_sheet_tapped(slot, rewards); };
}

void orders_in_process_dialog::draw_sheets() {
  for (int slot = 0; slot < board_slot_count; ++slot) {
    const auto cell = find_order_cell(dialog_, slot);
    if (!has_sheet(cell) || !cell->visible()) continue;
    const order_status order = slots_.status(slot);
    const bool waiting = order.started || order.cancelled;
    ui_.show("clock_icon", waiting, cell);
    show_sheet_rewards(ui_, cell, !waiting);
    ui_.show("check_btn", !waiting && slots_.is_order_completed(slot), cell);
  }
}

void orders_in_process_dialog::on_sheet_tapped(int slot, order_rewards rewards) {
  const auto cell = find_order_cell(dialog_, slot);
  if (cell == tapped_sheet_) return;
  // One sheet at a time carries the highlight, so the former one gets its plain picture back
  // first.
  if (tapped_sheet_) tapped_sheet_->set_texture_name(ui_.device_picture("ui_orders_booking"));
  tapped_sheet_ = cell;
  cell->set_texture_name(ui_.device_picture("ui_orders_booking_selected"));

  const int id = slots_.order_id(slot);
  current_order_ = board_.get_order(id);
  update_form(id);
  if (!board_.is_order_cancelled(id)) fill_order_items(rewards);
}

void orders_in_process_dialog::update_form(int order_id) {
  const bool items_on = order_id != no_order && !board_.is_order_cancelled(order_id);
  // A started order keeps its status label but shows the guidance text in place of goods and
  // rewards.
  const bool goods_on = items_on && !board_.is_order_started(order_id);
  ui_.show("recommend", !goods_on, dialog_);
  ui_.show("status_lbl", items_on, dialog_);
  ui_.show("materials_tbl", goods_on, dialog_);
  show_form_rewards(ui_, dialog_, goods_on);
  draw_sheets();
  ui_.show_all({"wait_clock_bg", "donate_btn_bg"}, false, dialog_);
}

void orders_in_process_dialog::fill_order_items(order_rewards rewards) {
  set_form_rewards(ui_, dialog_, rewards);
  if (const auto table = dialog_.find<list_view>("materials_tbl")) table->update_content();
}

void orders_in_process_dialog::on_timer(milliseconds /*tick*/) {
  const milliseconds time_left = board_.get_orders_process_end();
  // This does not leave the function: the bar and the caption below are still updated in the same
  // call.
  if (time_left <= 0ms) dialog_.delay_destroy_dialog();
  if (const auto bar = dialog_.find<progress_bar>("time_left")) bar->set_pos(process_bar_position(time_left));
  ui_.set_caption("timer_lbl", board_.get_orders_process_end_string(), dialog_);
}

}  // namespace brek
