/*
 * Presents the first offer of the flash sale, either gold or coins, and buys it. show_offer
 * resolves the offer into product_id_ and pack_, which the price, old price and badge methods and
 * the later purchase all read. buy_offer then parts the two ways: gold goes through the in-app
 * purchase manager, coins through a server command paid in gold. Both use the callbacks from
 * purchase_steps, so they end in the same message, report and closing.
 */
#include "social/offers/ui_special_offer_dlg.h"

#include <cmath>

#include "core/generic_animators.h"
#include "core/server_commands.h"
#include "core/text.h"
#include "engine/animators.h"
#include "engine/devlog.h"
#include "engine/dialogs.h"
#include "engine/game_state.h"
#include "engine/strings.h"
#include "engine/whole_number.h"
#include "engine/windows.h"
#include "social/numeric_text.h"
#include "social/offers/offer_prices.h"

namespace brek {
namespace {

constexpr double badge_tilt = 13;

void on_success_buying(ui_utils& ui, int count, bool is_gold) {
  auto& strings = ui.engine().strings();
  const auto text =
      is_gold
          ? strings.load("*MurnYouGetMegabucksSuccessfully", "You have successfully obtained  %d  megabucks.")
          : strings.load("*MurnYouGetCoinsSuccessfully", "You have successfully obtained  %d  coins.");
  ui.open_message_box(congratulations(ui.engine(), format_text(text, count)));
}

}  // namespace

void ui_special_offer_dlg::on_init_dialog() {
  dialog_.load_content("ui_special_offer");
  const auto sale = services_.promotions().get_promotions().flash_sales;
  if (!sale || sale->offers.empty()) return end_without_offer("flash_sales");
  // offer_ has to be set before show_offer, because sells_gold and all that depends on it read its
  // type. Further offers in the list are ignored.
  offer_ = sale->offers.front();
  show_offer();
  start_countdown(sale->offer_time_end, "timer");
}

void ui_special_offer_dlg::open_store() {
  sells_gold() ? services_.dialogs().show_add_bucks_dialog() : services_.dialogs().show_add_coins_dialog();
}

void ui_special_offer_dlg::show_offer() {
  const auto bg_coins = dialog_.find_child("bg_coins");
  const auto bg_donate = dialog_.find_child("bg_donate");
  // The backgrounds are swapped only if both exist; otherwise the layout stays as loaded.
  if (offer_.type == flash_offer_type::coins && bg_coins && bg_donate) {
    bg_coins->set_visible(true);
    bg_donate->set_visible(false);
  }
  product_id_ = services_.promotions().get_product_id_by_key(offer_.offer_key);
  const auto pack = services_.promotions().get_pack_item(product_id_);
  // Without a pack there is nothing to price, so the labels stay as loaded and the buy button gets
  // no action here.
  if (!pack) return;
  pack_ = *pack;

  const int amount = amount_before_sale();
  // The sale adds to the amount and leaves the price alone: an amount of 200 with a sale of 25
  // asks for 125 percent of 200. The same figure goes to the label and, through the buy action,
  // into the success message.
  const int shown_amount = pack_.amount ? percent_of(amount, 100.0 + offer_.sale) : amount;
  show_price();
  show_old_price(amount);
  show_sale_badge();
  if (pack_.amount) ui_.set_caption("price_top_lbl", shown_amount, dialog_);
  ui_.set_action("buy_now_btn", [this, shown_amount] { buy_offer(shown_amount); }, dialog_);
}

// Gold is the pack's own amount rounded down, so 249.9 counts as 249. Coins are worked out from
// the pack's price and the player's level instead.
int ui_special_offer_dlg::amount_before_sale() const {
  if (sells_gold()) return to_int(std::floor(pack_.amount.value_or(0)));
  return services_.promotions().get_coins_for_current_level(get_start_coins(pack_.currency.value_or(0)));
}

void ui_special_offer_dlg::show_price() {
  ui_.show("price_bottom_lbl", sells_gold(), dialog_);
  ui_.show("price_bottom_lbl_coins", !sells_gold(), dialog_);
  if (sells_gold()) {
    if (pack_.currency)
      ui_.set_caption("price_bottom_lbl", price_text(product_id_, *pack_.currency), dialog_);
    return;
  }
  ui_.show("rub_icon", true, dialog_);
  ui_.set_texture("safe_image", ui_.device_picture("coins_safe_big"), dialog_);
  if (pack_.currency) ui_.set_caption("price_bottom_lbl_coins", with_two_decimals(*pack_.currency), dialog_);
}

// The price of the undiscounted twin product; without one, what the same price used to buy.
void ui_special_offer_dlg::show_old_price(int amount) {
  if (!dialog_.find_child("price_middle_lbl")) return;
  const auto twin_id = services_.promotions().get_product_id_by_key(offer_.offer_key + ".old");
  // The twin is filed under the offer's key with ".old" added. Once it is found the method ends,
  // even if the twin has no price to show.
  if (const auto twin = services_.promotions().get_pack_item(twin_id)) {
    if (twin->currency) ui_.set_caption("price_middle_lbl", price_text(twin_id, *twin->currency), dialog_);
    return;
  }
  // For gold this asks for the amount less the sale: 200 with a sale of 25 becomes 75 percent of
  // 200. For coins it is the plain amount, and the icon beside it follows what is sold.
  ui_.set_caption("price_middle_lbl", sells_gold() ? percent_of(amount, 100.0 - offer_.sale) : amount,
                  dialog_);
  ui_.setup_properties(dialog_, {{.tag = "black_rub_icon",
                                  .texture_name = sells_gold() ? "ui_icon_bucks_big" : "ui_icon_coins_big",
                                  .visible = true}});
}

void ui_special_offer_dlg::show_sale_badge() {
  const auto badge = dialog_.find_child("discount_rate_label");
  if (!badge) return;
  badge->set_caption(concat("-", offer_.sale, "%"));
  set_anchor(*badge);
  // The turn from 0 to badge_tilt has a duration of zero, so the badge is tilted at once.
  services_.windows().animation().add_animator(*badge, animation_animator_rotate{{0, badge_tilt, 0s}});
}

void ui_special_offer_dlg::buy_offer(int shown_amount) {
  const auto product = find_product_to_buy(services_.money_barter().get_flash_sales(), product_id_);
  if (!product) return;
  if (sells_gold()) {
    auto steps = purchase_steps(shown_amount);
    if (steps) services_.iap_mgr().purchase(*product, std::move(steps->success), std::move(steps->error));
    return;
  }
  // The price and the player's gold are checked before purchase_steps, so a refusal here leaves no
  // purchase begun.
  const auto price = price_in_gold();
  if (!price) return services_.devlog().print(concat("the price of ", product_id_, " is no number"));
  // The check rounds up, so a price of 4.2 needs 5 gold, while the command below carries the exact
  // 4.2.
  if (!ui_.check_enough_money(to_int(std::ceil(*price)), currency::gold)) return;
  if (auto steps = purchase_steps(shown_amount)) {
    run_server_command(services_, brek_buy_coins_command{*price, product_id_, services_.native().room_id()},
                       std::move(*steps));
  }
}

// This begins the purchase as well as making the callbacks, so it should be called only when the
// request follows at once. The callbacks hold copies of the id and the kind of offer, and an error
// just closes.
std::optional<command_callbacks> ui_special_offer_dlg::purchase_steps(int shown_amount) {
  const auto close = begin_purchase();
  if (!close) return std::nullopt;
  return command_callbacks{
      .success =
          [&ui = ui_, product_id = product_id_, is_gold = sells_gold(), shown_amount, close = *close] {
            on_success_buying(ui, shown_amount, is_gold);
            report_purchase(ui.engine(), "flash_sales", product_id);
            close();
          },
      .error = *close};
}

std::optional<double> ui_special_offer_dlg::price_in_gold() const {
  if (offer_.type == flash_offer_type::coins) return pack_.currency;
  // The barter's price is text and comes before the pack's figure, which is used when the text is
  // empty. Text that is no number gives nothing, and buy_offer logs that.
  const auto price = services_.money_barter().get_price(product_id_);
  return price.empty() ? pack_.currency : parse_number<double>(price);
}

}  // namespace brek
