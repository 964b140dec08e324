/*
 * Holds the common part of the timed store offers. A derived dialog starts the countdown, and
 * on_timer then renews the label until the time is up and the dialog is destroyed. For a purchase,
 * find_product_to_buy looks up the product and begin_purchase takes the one purchase slot and
 * gives the closing step. The two free functions at the end take services instead of the dialog,
 * so they can run after it has gone.
 */
#include "social/offers/store_offer_dialog.h"

#include <algorithm>

#include "engine/concat.h"
#include "engine/devlog.h"
#include "engine/promotions.h"
#include "engine/statistics.h"
#include "engine/strings.h"
#include "social/offers/offer_prices.h"

namespace brek {

store_offer_dialog::store_offer_dialog(dialog_context context) : script_dialog(context) {
  bind_action("close_button", [this] {
    // The store opens only when the offer stood in the way to it, and it opens before this dialog
    // ends.
    if (params.opened_place_dlg == store_offer_params::on_the_way_to_the_store) open_store();
    dialog_.end_dialog();
  });
}

void store_offer_dialog::start_countdown(seconds offer_time_end, std::string_view label_tag) {
  // The end time must be set before the caption is, as time_left reads it.
  offer_time_end_ = rounded_up(offer_time_end);
  countdown_tag_ = label_tag;
  ui_.set_caption(countdown_tag_, ui_.str_time(time_left()), dialog_);
}

void store_offer_dialog::on_timer(milliseconds /*tick*/) {
  // Without a call of start_countdown there is no end time, and the dialog stays open instead of
  // closing on its first tick.
  if (!offer_time_end_) return;
  const whole_seconds left = time_left();
  left > 0s ? ui_.set_caption(countdown_tag_, ui_.str_time(left), dialog_) : dialog_.delay_destroy_dialog();
}

whole_seconds store_offer_dialog::time_left() const {
  // The end is a point in server time, not a duration: an end of 1000 s at a server time of 940 s
  // leaves 60 s.
  return offer_time_end_.value_or(0s) - rounded_up(services_.clock().get_server_time_sec());
}

void store_offer_dialog::end_without_offer(std::string_view promotion) {
  services_.devlog().print(concat("no offer in ", promotion));
  dialog_.end_dialog();
}

std::string store_offer_dialog::price_text(std::string_view product_id, double currency) const {
  auto price = services_.money_barter().get_price(product_id);
  // Without a store price, 4.99 becomes "4.99$".
  return price.empty() ? with_two_decimals(currency) + "$" : price;
}

std::optional<store_product> store_offer_dialog::find_product_to_buy(const std::vector<store_product>& listed,
                                                                     std::string_view product_id) const {
  // Checked before the search, so a press during a purchase does not log the product as unlisted.
  if (purchase_.under_way()) return {};
  const auto product = std::ranges::find(listed, product_id, &store_product::product_id);
  // Returned as a copy, so the result does not depend on how long the caller's list lives.
  if (product != listed.end()) return *product;
  services_.devlog().print(concat("the store does not list ", product_id));
  return {};
}

std::optional<callback> store_offer_dialog::begin_purchase() {
  // The closing step goes through guard because the countdown can end the dialog before the
  // purchase is answered.
  return purchase_.try_start_any(guard([this] { dialog_.end_dialog(); }));
}

// Reports the store's own price text if there is one, else the pack's amount, or 0 when the pack
// or its amount is unknown.
void report_purchase(services& services, std::string_view action, std::string_view product_id) {
  auto& statistics = services.statistics();
  const auto price = services.money_barter().get_price(product_id);
  if (!price.empty()) return statistics.send_statistics_actions(action, product_id, price);
  const pack_item pack = services.promotions().get_pack_item(product_id).value_or(pack_item{});
  statistics.send_statistics_actions(action, product_id, pack.currency.value_or(0));
}

message_box_params congratulations(services& services, std::string text) {
  auto& strings = services.strings();
  return {.dlg_title = strings.load("*MurnCongratulationsString", "Congratulations!"),
          .dlg_text = std::move(text),
          .btn1_text = strings.load("*BrekCommonContinue", "Continue"),
          .btn1_ok_type = true,
          .with_close = true};
}

}  // namespace brek
