/*
 * Runs the dialog for a slot that already holds goods on sale. It shows the goods, lets the player
 * order an ad or shorten the wait for a free one, and takes the goods back. What the advertising
 * part shows is derived afresh from the market service by current_ad_state, so no copy of that
 * state has to be kept up to date here.
 */
#include "trade/market/ui_market_sale_edit.h"

#include "engine/concat.h"
#include "engine/dialogs.h"

namespace brek {

ui_market_sale_edit::ui_market_sale_edit(dialog_context context)
    : script_dialog(context), market_(services_.market()) {
  bind_action("close_button", [this] { dialog_.end_dialog(); });
  bind_action("create_btn", [this] { order_ad(); });
  bind_action("speedup_button", [this] { skip_ad_wait(); });
  bind_action("donate_for_cancel_btn", [this] { take_back(); });
}

void ui_market_sale_edit::on_init_dialog() {
  load_layout("ui_market_sale_edit");
  if (const auto container = dialog_.find_child("advertising")) panel_.emplace(ui_, *container);
  set_info();
  update_advertising();
  if (!panel_) return;
  if (dialog_.find_child("donate_btn"))
    ui_.set_caption("donate_count_lbl", market_.delete_slot_price(), dialog_);
}

void ui_market_sale_edit::set_info() {
  const auto goods = market_.get_slot_info(slot());
  if (!goods) return;
  // A negative product_id means that the slot holds no goods. The grey bin is then shown and the
  // rest of the method is skipped.
  const bool can_take_back = goods->product_id >= 0 && market_.is_cancel_available(slot());
  ui_.show("image_trashcan", can_take_back, dialog_);
  ui_.show("image_trashcan_gray", !can_take_back, dialog_);
  if (goods->product_id < 0) return;

  if (const object_info* item = services_.object_factory().get_object_info_by_type_id(goods->product_id))
    ui_.set_texture("item_icon", item->shop_image_path, dialog_);
  ui_.set_caption("items_count", concat("x", goods->count), dialog_);
  ui_.set_caption("coins_count", goods->price, dialog_);
}

ad_state ui_market_sale_edit::current_ad_state() const {
  // The slot's own ad is tested before the free ad, because the latter does not depend on the
  // slot. A slot with an ad not yet published is therefore ordered, even when another free ad is
  // available.
  if (market_.is_advertising_slot(slot()))
    return market_.is_published_slot(slot()) ? ad_state::published : ad_state::ordered;
  return market_.is_free_ad_available() ? ad_state::free_ad_available : ad_state::waiting;
}

void ui_market_sale_edit::update_advertising() {
  if (!panel_) return;
  const ad_state state = current_ad_state();
  const bool can_order = state == ad_state::free_ad_available;
  // The mark is set from the slot's state alone: on for ordered and published, off for the other
  // two.
  panel_->show_state(state, state == ad_state::ordered || state == ad_state::published);
  ui_.enable("create_btn", can_order, dialog_);
  ui_.show("create_image_active", can_order, dialog_);
  ui_.show("create_image_inactive", !can_order, dialog_);
}

void ui_market_sale_edit::on_timer(milliseconds) {
  if (!panel_) return;
  switch (current_ad_state()) {
    case ad_state::free_ad_available:
      // This case also refreshes the buttons, so when a wait runs out the next tick enables the
      // order button. The waiting case only moves the countdown.
      panel_->set_ad_length(market_.get_adv_time(slot()));
      update_advertising();
      break;
    case ad_state::waiting:
      panel_->set_time_left(market_.get_time_to_start_adv());
      break;
    case ad_state::published:
      panel_->set_time_left(market_.get_adv_time(slot()));
      break;
    case ad_state::ordered:
      break;
  }
}

void ui_market_sale_edit::skip_ad_wait() {
  // The slot goes along with the request, unlike in the sale dialog, where the goods are not in a
  // slot yet and nullopt is passed.
  if (auto answered = skipping_ad_wait_.try_start_any())
    market_.accelerate_adv_timer(slot(), std::move(*answered));
}

void ui_market_sale_edit::order_ad() {
  market_.advertise_slot(slot());
  // The opener is told before the dialog ends; the market form passes a callback here that marks
  // itself for an update.
  dispatch(params.update_callback);
  dialog_.end_dialog();
}

void ui_market_sale_edit::take_back() {
  if (market_.is_cancel_available(slot())) {
    market_.remove_product_from_slot(slot());
  } else if (const auto goods = market_.get_slot_info(slot())) {
    services_.dialogs().show_shed_overfill_dialog(goods->shed_department);
  }
  // Closes on every path, including a refusal and a slot without info.
  dialog_.end_dialog();
}

}  // namespace brek
