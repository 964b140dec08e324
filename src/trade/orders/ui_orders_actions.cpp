/*
 * Sends, cancels and speeds up orders for the board dialog. A send passes up to two questions, the
 * last crop and then the missing goods, before the order starts and the wagon drives off. A
 * cancellation goes to the board service first; its answer redraws the order's terms, and
 * cancel_order_process then follows the timer to its end. Slots can change hands during these
 * waits, so an order id or a remembered slot tells whether a late answer still applies.
 */
#include <utility>

#include "core/last_crop.h"
#include "engine/concat.h"
#include "engine/controls.h"
#include "engine/dialogs.h"
#include "trade/orders/sheet_animations.h"
#include "trade/orders/ui_orders.h"
#include "trade/orders/wagon_logic.h"

namespace brek {

void ui_orders::on_send_order(int slot, bool check_last_crop) {
  const int id = slots_.order_id(slot);
  if (!slots_.holds(slot, id)) return;

  const auto wanted = slots_.wanted_goods(slot);
  if (check_last_crop && is_last_crop(services_, wanted)) {
    // The answer is for this order, not for one that has taken its slot meanwhile.
    last_crop_message_box(ui_, dialog_, wanted, guard([this, slot, id] {
                            // Passing false skips the question that was just answered, but the
                            // goods are still checked again on this second pass.
                            if (slots_.holds(slot, id)) on_send_order(slot, false);
                          }));
  } else if (!slots_.is_order_completed(slot)) {
    not_enough_resources_message_box(slot);
  } else {
    continue_send_order(id);
  }
}

void ui_orders::not_enough_resources_message_box(int slot) {
  const int id = slots_.order_id(slot);
  // Captures a copy of slots_ instead of this, so the check does not reach into the dialog.
  const auto still_on_board = [slots = slots_, slot, id] { return slots.holds(slot, id); };
  propose_buy_for_gold(ui_, dialog_,
                       {.missing = missing_goods(services_, slots_.wanted_goods(slot)),
                        .statistics_source = "order_board",
                        .lists_unknown_items = true,
                        .still_wanted = still_on_board,
                        .on_bought = guard([this, still_on_board, id] {
                          // Goes straight to the send without a second look at the goods; only the
                          // slot is checked again.
                          if (still_on_board()) continue_send_order(id);
                        })});
}

void ui_orders::continue_send_order(int order_id) {
  dialog_.set_visible(true);
  board_.start_order_by_order_id(order_id);
  // Comes after the start, so the form is drawn from the board's new state.
  update_form();
  wagon_.run_wagon_out();
  dialog_.end_dialog();
}

void ui_orders::on_cancel_btn_action(int slot) {
  if (!in_board_lesson()) return on_cancel_order(slot);
  services_.dialogs().show_unavailable_tooltip(part("cancel_btn").screen_rect().center());
}

// Returns the text to show when the order cannot be cancelled, or nothing when it can. A negative
// id is turned away first, so the board is asked only about ids from zero up.
std::optional<std::string> ui_orders::cancel_refusal(int slot) const {
  const int id = slots_.order_id(slot);
  const auto because = [&](std::string_view key) {
    return concat(ui_.tr_ru("*BrekOrdersCancelErrorBegin"), id, " ", ui_.tr_ru(key));
  };
  if (id < 0) return because("*BrekOrdersCancelErrorInvalidId");
  if (!board_.is_order_exists(id)) return because("*BrekOrdersCancelErrorNotExists");
  if (board_.is_order_cancelled(id)) return because("*BrekOrdersCancelErrorIsCancelled");
  // Covers the time between the request and the engine's answer. While no request waits, the empty
  // optional equals no slot.
  if (hide_order_index_ == slot) return "This order is cancelled now";
  return {};
}

void ui_orders::on_cancel_order(int slot) {
  if (const auto refusal = cancel_refusal(slot)) return ui_.show_message_box(*refusal);
  // Set before the call, so that an answer arriving within it already finds the slot.
  hide_order_index_ = slot;
  board_.cancel_order_by_order_id(slots_.order_id(slot), guard([this] { on_cancel_order_complete(); }));
}

void ui_orders::on_cancel_order_complete() {
  // Taking the slot out makes a repeated answer end at the next line.
  const auto slot = std::exchange(hide_order_index_, {});
  if (!slot) return;
  const auto cell = sheets_.cell(*slot);
  // Without a cell there is nothing to animate, so the whole dialog is redrawn instead.
  if (!cell) return refresh_dialog();
  update_order_terms(true);
  show_animation_cancel_order(services_, cell);
}

void ui_orders::cancel_order_process() {
  const int id = selected_order_id();
  if (id == no_order) return;

  if (board_.get_orders_cancel_process_end(id) > 0s) {
    // Only the first sight of the running timer redraws the form; later calls find the flag set
    // and just move the bar.
    if (!std::exchange(following_cancel_, true)) update_form();
    update_cancel_progress(id);
  } else if (board_.is_order_cancelled(id) && std::exchange(following_cancel_, false)) {
    continue_cancel();
  }
}

void ui_orders::continue_cancel() {
  set_selected(no_slot, true);
  refresh_dialog();
}

void ui_orders::update_cancel_progress(int order_id) {
  if (order_id == no_order) return;
  // Rounding up shows 0.2 s as 1 s, so the label does not reach zero while the timer still runs.
  const whole_seconds time_left = rounded_up(board_.get_orders_cancel_process_end(order_id));
  ui_.set_caption("timer_lbl", ui_.str_time(time_left), dialog_);

  const double position = cancel_bar_position(board_.cancel_delay(), time_left);
  const auto bar = dialog_.find<progress_bar>("time_left");
  // The position comes from whole seconds, so calls within one second give the same number and
  // stop here. The price is therefore refreshed only when the bar moves.
  if (!bar || bar->pos() == position) return;
  bar->set_pos(position);
  ui_.set_caption("donate_count_lbl", board_.get_accelerate_costs(order_id), dialog_);
}

void ui_orders::on_donate_btn_action() {
  const int id = selected_order_id();
  auto done = ending_cancel_.try_start_any(guard([this] { on_accelerate_cancel_order_complete(); }));
  if (!done || !ui_.check_enough_money(board_.get_accelerate_costs(id), currency::gold)) return;
  // The selection may move before the answer comes, so the slot that was paid for is remembered
  // here.
  new_order_index_ = current_order_index_;
  board_.accelerate_cancel_order(id, std::move(*done));
}

void ui_orders::on_accelerate_cancel_order_complete() {
  if (const auto slot = std::exchange(new_order_index_, {})) show_new_order(*slot);
}

void ui_orders::show_new_order(int slot) {
  const auto cell = sheets_.cell(slot);
  if (!cell) return refresh_dialog();

  sheets_.update_values_order_cell(slot);
  if (set_selected(slot, true)) update_order_terms(true);
  sheets_.mark_selected(slot);
  const order_status order = slots_.status(slot);
  // An order that does not exist counts as not pending, so the animation then gets true.
  const bool pending = order.exists && order.pending;
  if (pending) sheets_.add_pending(slot);
  show_animation_new_order(services_, cell, !pending);
}

}  // namespace brek
