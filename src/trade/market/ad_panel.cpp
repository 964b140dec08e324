/*
 * Loads the advertising panel into a sale dialog and switches its texts and buttons with the state
 * of the ad. The elements are found by tag within the container, so the constructor loads the
 * layout before show_state can fill it.
 */
#include "trade/market/ad_panel.h"

#include <cstdlib>

#include "engine/market.h"
#include "engine/windows.h"

namespace brek {
namespace {

std::string_view label_key(ad_state state) {
  if (state == ad_state::free_ad_available) return "*BrekMarketAdvertise";
  if (state == ad_state::waiting) return "*BrekMarketFreeAdvAfter";
  // The last text is left for the published state.
  return state == ad_state::ordered ? "*BrekMarketAdvertiseInWait" : "*BrekMarketIsAdvertising";
}

}  // namespace

ad_panel::ad_panel(ui_utils& ui, widget& container) : ui_(ui), container_(container) {
  const rectangle area{0, 0, container.rect().w, container.rect().h};
  const auto panel = ui.engine().json_ui_manager().create_widget(container, "pell_widget", area);
  ui.load_content("ui_market_advertising", *panel);
}

void ad_panel::show_state(ad_state state, bool checked) const {
  const bool waiting = state == ad_state::waiting;
  ui_.set_caption("advert_lbl", ui_.tr_ru(label_key(state)), container_);
  // The price is shown without its sign: -5 and 5 both give 5.
  ui_.set_caption("price", std::abs(ui_.engine().market().adv_price()), container_);
  ui_.show("time_lbl1", state == ad_state::free_ad_available, container_);
  ui_.show("time_lbl2", waiting || state == ad_state::published, container_);
  ui_.show("check", checked, container_);
  // The two buttons exclude each other: while the free ad is being waited for there is only the
  // speed-up.
  offer_button("speedup_button", waiting);
  offer_button("newspaper_btn", !waiting);
}

void ad_panel::offer_button(std::string_view tag, bool offered) const {
  ui_.show(tag, offered, container_);
  ui_.enable(tag, offered, container_);
}

}  // namespace brek
