/*
 * Fills up to three cells with the packs of the running sale and sells them through the in-app
 * purchase manager. on_init_dialog reads the sale, works out one bonus for all cells and has
 * build_cell turn each offer key into a product id and then a pack. The buy action carries that id
 * and pack to buy_offer, which starts the purchase. On success a congratulation box opens, and its
 * button drops the bought items on the screen before the box closes.
 */
#include "social/offers/ui_packs_sale_dlg.h"

#include <cmath>
#include <optional>

#include "core/generic_animators.h"
#include "core/ui_message_box.h"
#include "engine/concat.h"
#include "engine/controls.h"
#include "engine/country_view.h"
#include "engine/dialogs.h"
#include "engine/strings.h"
#include "engine/whole_number.h"
#include "social/offers/offer_prices.h"

namespace brek {
namespace {

constexpr std::size_t SALE_ITEMS_COUNT = 3;
constexpr seconds drop_time = 1.2s;

// Gives null for a pack without an item id, so callers check the result before they use it.
const object_info* item_of(services& services, const pack_item& pack) {
  return pack.item_id ? services.object_factory().get_object_info_by_type_id(*pack.item_id) : nullptr;
}

// The box stays for as long as the drop plays.
void show_rewards_animation(services& services, ui_message_box& box, const simple_reward_map& rewards) {
  // A second press during the drop would start another one.
  box.m_btn1().set_active(false);
  const auto picture = box.dialog().find_child("cell_image");
  if (!picture) return;
  auto& view = services.country_view();
  view.show_artifacts_drop_on_screen(view.convert_rewards(rewards), picture->screen_rect().center());
  // The event holds the box by reference, so the box has to live until the event has run 1.2
  // seconds later and ended its dialog.
  animate_widget(services, picture,
                 {{.tag = "cell_image", .event = {{drop_time, [&box] { box.dialog().end_dialog(); }}}}});
}

void on_buy_button_pressed(ui_utils& ui, const pack_item& pack) {
  auto& services = ui.engine();
  const object_info* item = item_of(services, pack);
  if (!item || !pack.item_count) return;

  auto box = congratulations(services, services.strings().load("*BrekSalesPackBuyText", "Congratulations!"));
  box.items_list_image = {item->shop_image_path};
  box.items_list_text = {to_text(*pack.item_count)};
  // The action runs after this function has returned, so it owns a copy of the rewards instead of
  // pointing at the pack.
  box.on_btn1_action = [&services, rewards = simple_reward_map{{item->type_name, *pack.item_count}}](
                           ui_message_box& pressed) { show_rewards_animation(services, pressed, rewards); };
  ui.open_message_box(std::move(box));
}

void message_purchase_error(services& services) {
  const auto text = services.strings().load("*BrekSaleError", "Sale not available");
  services.dialogs().show_message_box({text, text, services.strings().load("*BrekOk", "Ok")});
}

}  // namespace

void ui_packs_sale_dlg::on_init_dialog() {
  dialog_.load_content("ui_pack");
  const auto sale = services_.promotions().get_promotions().packs_sale;
  if (!sale || sale->offers.empty()) return end_without_offer("packs_sale");

  // The group is rounded up, so 0.4 becomes group 1. A group of 0 gets no bonus, and then the
  // cells use the plain layout.
  const int pay_group = to_int(std::ceil(sale->pay_group));
  const auto bonus_percent =
      pay_group == 0 ? std::nullopt : services_.promotions().get_group_bonus_by_pay_group(pay_group);
  // The containers are named from 1, the offers counted from 0: offers[0] goes to "sale_1". With
  // two offers "sale_3" gets an empty key, and offers after the third are not shown.
  for (std::size_t index = 0; index < SALE_ITEMS_COUNT; ++index) {
    const auto container = dialog_.find_child(concat("sale_", index + 1));
    if (!container) continue;
    // A cell without an offer stays as built.
    const auto offer_key = index < sale->offers.size() ? std::optional(sale->offers[index]) : std::nullopt;
    build_cell(*container, offer_key, bonus_percent);
  }
  if (params.OFFER_DURATION) init_progress(sale->offer_time_end, *params.OFFER_DURATION);
}

void ui_packs_sale_dlg::open_store() { services_.dialogs().show_add_bucks_dialog(); }

void ui_packs_sale_dlg::build_cell(widget& cell, const std::optional<std::string>& offer_key,
                                   std::optional<int> bonus_percent) {
  // Building a layout renames its target, and the three containers have to stay told apart.
  const std::string tag = cell.tag();
  ui_.load_content(bonus_percent ? "ui_pack_offer_cell_ext" : "ui_pack_offer_cell", cell);
  cell.set_tag(tag);
  // The layout is in place by now, so a cell without an offer still has its look but gets no
  // captions and no buy action.
  if (!offer_key) return;

  const auto product_id = services_.promotions().get_product_id_by_key(*offer_key);
  const auto pack = services_.promotions().get_pack_item(product_id);
  if (!pack) return;

  if (const object_info* item = item_of(services_, *pack)) show_item(cell, *item);
  const double amount = pack->amount.value_or(0);
  ui_.set_caption("offer_price", to_int(amount), cell);
  if (bonus_percent) ui_.set_caption("offer_bonus_count", percent_of(amount, *bonus_percent), cell);
  ui_.set_caption("btn1_text",
                  text("*BuyForButton", "Buy for ") + price_text(product_id, pack->currency.value_or(0)),
                  cell);
  // The action outlives this call, so it takes the id and the pack by value.
  ui_.set_action("buy_for_btn", [this, product_id, pack = *pack] { buy_offer(product_id, pack); }, cell);
}

void ui_packs_sale_dlg::show_item(widget& cell, const object_info& item) const {
  ui_.set_caption("offer_item_name", item.description, cell);
  ui_.set_texture("offer_item_image", item.shop_image_path, cell);
  if (const auto model = cell.find<model_view>("offer_item_model")) {
    model->set_model(item.model_path);
    model->set_visible(false);
  }
}

// The bar's range is in seconds: a duration of one hour gives 0 to 3600.
void ui_packs_sale_dlg::init_progress(seconds offer_time_end, seconds duration) {
  start_countdown(offer_time_end, "progress_label");
  if (const auto bar = dialog_.find<progress_bar>("progress")) {
    bar->set_range(0, duration.count());
    bar->set_pos(0);
  }
  ui_.set_texture("sending_progress_background", "", dialog_);
}

void ui_packs_sale_dlg::buy_offer(const std::string& product_id, const pack_item& pack) {
  const auto product = find_product_to_buy(services_.money_barter().get_packs(), product_id);
  // The product is looked up first, so that no purchase is begun for an id that is not among the
  // packs. begin_purchase can also refuse by giving nothing.
  const auto started = product ? begin_purchase() : std::nullopt;
  if (!started) return;
  const callback close = *started;
  // The callbacks run when the purchase is answered. They capture no this, only references to the
  // ui and the services and their own copies of the id, the pack and close. Both outcomes call
  // close last, after their message has been opened.
  services_.iap_mgr().purchase(
      *product,
      [&ui = ui_, product_id, pack, close] {
        report_purchase(ui.engine(), "pack", product_id);
        on_buy_button_pressed(ui, pack);
        close();
      },
      [&services = services_, close] {
        message_purchase_error(services);
        close();
      });
}

}  // namespace brek
