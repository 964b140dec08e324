/*
 * Sells the deal of the day from its newspaper cell. A tap leads to a confirmation, then to checks
 * of storage and gold, and then to the server request. Once paid, deal_ goes from offered to
 * bought and, after a short delay, to removed, when the book is rebuilt without the deal. The
 * quest event waits for that last step, so a newspaper that closes earlier has to fire it by
 * another path.
 */
#include "core/barn_helper.h"
#include "core/generic_animators.h"
#include "core/reward_hold.h"
#include "core/server_commands.h"
#include "core/set_scale_on_press.h"
#include "engine/dialogs.h"
#include "engine/quests.h"
#include "engine/social_feed.h"
#include "engine/statistics.h"
#include "trade/newspaper/ui_mailbox_dlg.h"

namespace brek {
namespace {

// The cell stays while the goods drop from it.
constexpr seconds refresh_delay = 1.2s;

void fire_purchase_event(services& services) {
  services.quests_processor().fire_quest_event(":purchase_promo_material", 1);
}

// The statistics receive the discounted price of the whole lot. Only goods of the tool type are
// also posted to the social feed.
void report_purchase(services& services, const deal_offer& offer) {
  const std::string& type_name = offer.item->type_name;
  services.statistics().send_statistics_actions("newspaper_buy", type_name, offer.price);
  if (offer.item->has_inventory_item_type("tool")) {
    services.social().fire_brek_social_action("tools_pack:buy", "og_tools_pack", {{"item", type_name}});
  }
}

}  // namespace

void ui_mailbox_dlg::create_material_promotion(widget& cell, const deal_offer& offer) {
  ui_.load_content("newspaper_offer_container", cell);
  ui_.set_caption("discount_label", concat(offer.sale_percent, "%"), cell);
  ui_.set_caption("sum_lbl", concat(offer.count, "x"), cell);
  ui_.set_caption("new_price", offer.price, cell);
  ui_.set_caption("old_price", offer.old_price, cell);
  ui_.set_texture("goods_image", offer.item->shop_image_path, cell);
  // The handler keeps its own copy of the offer, because the reference leads into ads_info_, from
  // which remove_deal erases the entry.
  set_scales_on_press(services_, cell, {}, [this, &cell, offer] { on_deal_released(cell, offer); });
}

void ui_mailbox_dlg::on_deal_released(widget& cell, const deal_offer& offer) {
  if (is_tutorial_mode_) return show_unavailable(cell);
  // The cell stays tappable during the request and during the delay before the refresh, so both
  // must be ruled out here.
  if (deal_ != deal_state::offered || buying_deal_.under_way()) return;
  // The cell is passed on as a ref, since it can be gone by the time the player answers.
  ui_.open_message_box({
      .dlg_title = text("*BrekDailyDealTitle", "Предложение Дня"),
      .dlg_text = text("*BrekDailyDealText", "Хотите ли вы приобрести это специальное предложение?"),
      .btn1_text = text("*BrekBuyResourcesForGoldButton", "Buy resources for "),
      .btn1_ok_type = true,
      .with_close = true,
      .btn1_is_big = true,
      .btn1_with_bucks = true,
      .btn1_big_text = to_text(offer.price),
      .btn1_big_text_value = offer.price,
      .items_list_image = {offer.item->shop_image_path},
      .items_list_text = {to_text(offer.count)},
      .btn1_callback = guard([this, cell = ref<widget>(cell), offer] { on_deal_confirmed(cell, offer); }),
  });
}

void ui_mailbox_dlg::on_deal_confirmed(const ref<widget>& cell, const deal_offer& offer) {
  // Storage is checked before gold, so a player short of both sees the overfill dialog. Gold equal
  // to the price is enough: at a price of 30, 30 buys and 29 leads to the offer of more gold.
  if (get_barn_free_place_for_item(services_, offer.item) <= 0) {
    services_.dialogs().show_shed_overfill_dialog(offer.item->shed_department);
  } else if (services_.native().gold() < offer.price) {
    offer_more_gold();
  } else {
    buy_deal(cell, offer);
  }
}

void ui_mailbox_dlg::offer_more_gold() const {
  ui_.show_message_box_ext({
      .dlg_title = text("*NeedMoreBucks", "Недостаточно брекбаксов"),
      .dlg_text = text("*BrekAskBuyMoreBucks", "Недостаточно брекбаксов. Купить?"),
      .btn1_text = text("*BrekYes", "Yes"),
      .btn2_text = text("*BrekNo", "No"),
      .btn1_ok_type = true,
      .btn1_callback = [&services = services_] { services.dialogs().show_add_bucks_dialog(); },
  });
}

void ui_mailbox_dlg::buy_deal(const ref<widget>& cell, const deal_offer& offer) {
  // The hold covers both sides of the trade: 5 pieces for 40 gold are entered as +5 and -40. Both
  // callbacks carry a copy, and the answer decides whether the goods drop or the hold is released.
  const reward_hold hold(services_,
                         simple_reward_map{{offer.item->type_name, offer.count}, {"gold", -offer.price}});
  // The engine may end the newspaper at any time, and a paid deal counts all the same.
  const auto paid = [&services = services_, newspaper = ref<ui_mailbox_dlg>(*this), hold, cell, offer] {
    // If the cell is gone, the hold is still settled, only without a picture to drop from.
    hold.drop_from(cell ? cell->find_child("goods_image") : nullptr);
    // An open newspaper puts off the quest event until its refresh; a vanished one cannot, so the
    // event is fired at once.
    newspaper ? newspaper->on_deal_bought() : fire_purchase_event(services);
    report_purchase(services, offer);
  };
  // A refusal, or a request lost on the way, offers the deal again.
  auto answers = buying_deal_.try_start({.success = paid, .error = [hold] { hold.release(); }});
  // The test in on_deal_released was made before the player confirmed, so the tracker has the last
  // word on whether a request may start.
  if (!answers) return;
  run_server_command(services_, brek_promo_materials_buy{services_.native().room_id(), offer.item->type_id},
                     std::move(*answers));
}

void ui_mailbox_dlg::on_deal_bought() {
  deal_ = deal_state::bought;
  animate_widget(services_, paper_,
                 {{.tag = "paper", .event = {{refresh_delay, [this] { remove_deal(); }}}}});
}

void ui_mailbox_dlg::remove_deal() {
  // Set before the event is fired, so that end_dialog no longer sees a bought deal and does not
  // fire it again.
  deal_ = deal_state::removed;
  fire_purchase_event(services_);
  // The deal is entry 0, as collect_entries puts it first. Every later entry moves down by one:
  // the ad at index 1 is now at index 0.
  ads_info_.erase(ads_info_.begin());
  // The cells are recorded by entry index and no longer match. Left in place, a live one would
  // also make create_book_page stop before filling the new page.
  cell_items_.clear();
  paper_->update_content();
}

// A close cancels the refresh, but not the quest progress that comes with it.
void ui_mailbox_dlg::end_dialog() {
  if (deal_ == deal_state::bought) fire_purchase_event(services_);
}

}  // namespace brek
