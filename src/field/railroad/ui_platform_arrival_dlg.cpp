/*
 * Shows the goods that the next train will ask for and counts down to its arrival. Opening the
 * dialog stores the arrival time, from which the timer derives the time left, the price and the
 * bar. Speeding up hands the request to the train actor and closes the dialog.
 */
#include "field/railroad/ui_platform_arrival_dlg.h"

#include "engine/concat.h"
#include "engine/controls.h"
#include "engine/devlog.h"
#include "engine/game_state.h"
#include "engine/statistics.h"
#include "field/railroad/cargo_grid.h"
#include "field/railroad/item_popup.h"

namespace brek {

ui_platform_arrival_dlg::ui_platform_arrival_dlg(dialog_context context, train_actor& train)
    : script_dialog(context), train_(train) {
  bind_action("close_button", [this] { dialog_.end_dialog(); });
  bind_action("send_button", [this] { speed_up(); });
}

void ui_platform_arrival_dlg::on_init_dialog() {
  load_layout("ui_platform_arrival");
  const auto record = services_.locomotive().get_locomotive_data();
  // The arrival time is read from process_end below, so a record without it ends the dialog first.
  if (!record || !record->process_end) {
    services_.devlog().error(" invalid locomotive_data");
    return dialog_.end_dialog();
  }
  arrival_time_ = *record->process_end;
  show_orders(record->orders);
  show_countdown();
}

void ui_platform_arrival_dlg::show_orders(const locomotive_orders& orders) {
  for (int number = 1;
       const auto& [item_id, picture] : process_ordered_items(services_.object_factory(), orders)) {
    const auto image = dialog_.find_child(concat("order", number, "_image"));
    // The item is counted even when its picture is missing, so later items keep their numbers.
    if (image && !picture.empty()) image->set_texture_name(picture);
    show_popup_while_held(ui_, dialog_.find_child(concat("order", number, "_touch")), image, item_id);
    ++number;
  }
}

void ui_platform_arrival_dlg::on_timer(milliseconds) {
  time_left() > 0s ? show_countdown() : dialog_.delay_destroy_dialog();
}

whole_seconds ui_platform_arrival_dlg::time_left() const {
  // Rounding up keeps the dialog open for the last fraction: 0.4 s left counts as 1 s.
  return rounded_up(arrival_time_ - services_.clock().get_server_time_sec());
}

void ui_platform_arrival_dlg::show_countdown() {
  const whole_seconds left = time_left();
  // The price falls due at the value last shown, since speed_up checks the gold against this
  // field.
  price_ = services_.native().get_cost_accelerate(left);
  ui_.set_caption("timer_label", ui_.str_time(left), dialog_);
  ui_.set_caption("send_bucks_label", price_, dialog_);
  if (const auto bar = dialog_.find<progress_bar>("capacity_progress")) {
    bar->set_range(0, params.cooldown_time.count());
    // The bar shows the time gone by: a cooldown of 600 s with 150 s left gives 450.
    bar->set_pos((params.cooldown_time - left).count());
  }
}

// The window closes at once, and may open again before the answer: the train keeps the request.
void ui_platform_arrival_dlg::speed_up() {
  if (train_.is_accelerating()) return dialog_.end_dialog();
  if (!ui_.check_enough_money(price_, currency::gold)) return;
  // The callback captures the statistics and the price, not the dialog, which is closed before the
  // answer may come.
  train_.accelerate_train([&statistics = services_.statistics(), price = price_] {
    statistics.send_statisticts_accelerate("order_train", "", price);
  });
  dialog_.end_dialog();
}

}  // namespace brek
