/*
 * Runs the dialog that puts one product into a free market slot. A pick in the barn and silo tabs
 * fills the form and reveals the advertising panel; the sale button then sends the form's quantity
 * and price to the market. The wish to advertise lives in need_advertise_, which the timer, the
 * check box and the free ad's availability all change, and update_advertising brings the panel in
 * line with it.
 */
#include "trade/market/ui_market_sale.h"

#include <utility>

#include "engine/concat.h"
#include "engine/controls.h"

namespace brek {

// The picker's callbacks use form_ and panel_, which are constructed after picker_, so they must
// not run before construction is over.
ui_market_sale::ui_market_sale(dialog_context context)
    : script_dialog(context),
      market_(services_.market()),
      picker_(ui_, {.select_item = [this](const object_info& item, int stock,
                                          widget&) { select_item(item, stock); },
                    .on_barn_active = [this] { update_visual(); },
                    .on_silo_active = [this] { update_visual(); }}),
      form_(ui_, dialog_) {
  bind_action("close_button", [this] { dialog_.end_dialog(); });
  bind_action("newspaper_btn", [this] { toggle_ad(); });
  bind_action("speedup_button", [this] { skip_ad_wait(); });
  bind_action("sale_btn", [this] { sell(); });
}

void ui_market_sale::on_init_dialog() {
  picker_.configure_form(dialog_, picker_mode::market_sale);
  const auto container = dialog_.find_child("advertising");
  // The panel exists before the picker is initialised, so a callback during that step can already
  // find it.
  if (container) panel_.emplace(ui_, *container);
  picker_.on_init_dialog();
  // Hidden until the first pick.
  if (panel_) panel_->container().set_visible(false);
}

void ui_market_sale::update_visual() {
  const int stored = services_.native().shed_quantity(picker_.shed_type());
  const int capacity = services_.native().get_barn_capacity_by_shed_department(picker_.shed_type());
  if (const auto bar = dialog_.find<progress_bar>("capacity_progress")) {
    bar->set_range(0, capacity);
    bar->set_pos(stored);
  }
  ui_.set_caption("capacity_label", concat(stored, "/", capacity), dialog_);
  form_.reset();
  update_advertising();
}

void ui_market_sale::select_item(const object_info& item, int stock) {
  const double unit_price = market_.price_in_coins(item);
  // A rejected pick leaves the form and sell_item_id_ as they were. A price of 0 is accepted; only
  // a negative one is refused.
  if (stock <= 0 || unit_price < 0) return;
  form_.pick(item, stock, unit_price);
  sell_item_id_ = item.type_id;
  if (panel_) panel_->container().set_visible(true);
}

void ui_market_sale::on_timer(milliseconds tick) {
  form_.on_timer(tick);
  if (!panel_) return;
  if (!market_.is_free_ad_available()) {
    panel_->set_time_left(market_.get_time_to_start_adv());
    start_free_adv_ = true;
    return;
  }
  // Ticks the box once when a wait ends. The exchange clears the flag, so if the player then
  // unticks the box, later ticks of the timer leave it alone until another wait has been seen.
  if (std::exchange(start_free_adv_, false)) need_advertise_ = true;
  panel_->set_ad_length(market_.life_interval());
  update_advertising();
}

void ui_market_sale::update_advertising() {
  if (!panel_ || !panel_->container().visible()) return;
  const bool available = market_.is_free_ad_available();
  // While no free ad is available the wish is dropped, which also undoes a toggle_ad made during
  // the wait.
  if (!available) need_advertise_ = false;
  panel_->show_state(available ? ad_state::free_ad_available : ad_state::waiting, need_advertise_);
}

void ui_market_sale::toggle_ad() {
  need_advertise_ = !panel().is_checked();
  update_advertising();
}

void ui_market_sale::skip_ad_wait() {
  auto answered = skipping_ad_wait_.try_start_any();
  if (!answered) return;
  market_.accelerate_adv_timer(std::nullopt, std::move(*answered));
  need_advertise_ = true;
}

void ui_market_sale::sell() {
  const auto& item = form_.item();
  // Without an item in the form the dialog stays open and nothing is sent, so sell_item_id_ is not
  // read before a pick has set it.
  if (!item) return;
  const int slot = params.slot_idx.value_or(0);
  // A slot that has become busy is left untouched, yet the dialog still closes.
  if (!market_.is_slot_busy(slot)) {
    const bool advertise = market_.is_free_ad_available() && panel_ && panel_->is_checked();
    market_.add_product_to_slot(slot, sell_item_id_, item->quantity(), item->price(), advertise);
  }
  dialog_.end_dialog();
}

}  // namespace brek
