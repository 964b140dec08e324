/*
 * Turns taps on the boxes of a market into dialogs, purchases and calls to the market service. On
 * the player's own farm a free box opens the sale dialog, a box on sale opens the edit dialog, a
 * sold box pays out, and a control box adds a slot or leads to inviting friends. On another farm a
 * box on sale is bought instead. Purchases and new slots go through request trackers, so a
 * repeated tap while one is under way changes nothing.
 */
#include "core/text.h"
#include "engine/add_friends_params.h"
#include "engine/dialogs.h"
#include "engine/game_state.h"
#include "engine/networks.h"
#include "trade/market/collect_animation.h"
#include "trade/market/ui_market.h"

namespace brek {
namespace {

// An id that the object factory does not know counts as unavailable, so it ends in the same
// message as goods above the player's level. With required_level 5, level 4 fails and level 5
// passes.
bool is_product_available_by_level(services& services, int product_id) {
  const object_info* item = services.object_factory().get_object_info_by_type_id(product_id);
  return item && item->required_level <= services.native().level();
}

void open_friends_hub(ui_utils& ui) {
  auto& networks = ui.engine().networks();
  ui.show_dialog(
      "ui_add_friends.mod",
      add_friends_params{
          .current_network = networks.current_network() == network_id::facebook ? "facebook" : "other",
          .connect_to_facebook = [&networks] { networks.connect_to(network_id::facebook); },
          .connect_to_gamecenter = [&networks] { networks.connect_to(network_id::game_center); }});
}

}  // namespace

// The refusal itself shows the tooltip over the button, so call this only in answer to a real tap.
bool ui_market::allows_tap(widget& button) {
  if (is_tutorial_mode_) services_.dialogs().show_unavailable_tooltip(button.screen_rect().center());
  return !is_tutorial_mode_;
}

void ui_market::on_free_box_tap(int slot) {
  scroll_to_box(slot);
  if (is_own_farm()) open_slot_dialog("ui_market_sale", slot);
}

void ui_market::on_sale_box_tap(int slot, int product_id, widget& box) {
  if (!is_own_farm()) return buy(slot, product_id, box);
  set_need_update_form();
  open_slot_dialog("ui_market_sale_edit", slot);
}

void ui_market::on_sold_box_tap(int slot, widget& box) {
  if (!is_own_farm()) return;
  scroll_to_box(slot);
  play_collect_animation(services_, box);
  market_.receive_reward_from_buyed_slot(slot);
}

void ui_market::on_control_box_tap(int number, box_role role, widget& button) {
  // The farm is tested first, so a visitor gets no tooltip from allows_tap.
  if (!is_own_farm() || !allows_tap(button)) return;
  scroll_to_box(number);
  role == box_role::gold_control ? try_to_add_slot() : open_invite_friends_dialog();
}

void ui_market::open_slot_dialog(std::string_view module_name, int slot) {
  // The guard is there because the callback reaches back into this form, which the slot dialog
  // does not own.
  ui_.open_dialog(module_file(module_name), {slot, guard([this] { set_need_update_form(); })});
}

void ui_market::buy(int slot, int product_id, widget& box) {
  // Purchases are tracked by slot, so one running for slot 2 does not hold up slot 3.
  if (buying_[slot].under_way()) return;
  need_update_form_ = false;
  if (!is_product_available_by_level(services_, product_id)) {
    return ui_.show_message_box_ext({.dlg_title = text("*BrekMarketErrorBuySlotBegin"),
                                     .dlg_text = text("*BrekMarketErrorBuySlotLevel"),
                                     .btn1_text = text("*BrekOk", "Ok")});
  }
  // The box ends with the dialog, and with any rebuild in the meantime.
  const auto redraw = brek::guard(box, [this, slot, &box] {
    // The slot is looked up again when the answer arrives, and without slot info the box is left
    // as it was drawn.
    if (market_.get_slot_info(slot)) draw_slot(slot, box, drawing::after_purchase);
  });
  // The request is sent only if the tracker hands out its callback, which then travels with it to
  // report the answer.
  if (auto answered = buying_[slot].try_start_any(redraw))
    market_.buy_friend_slot(slot, services_.native().owner_id(), std::move(*answered));
}

void ui_market::try_to_add_slot() {
  if (adding_slot_.under_way()) return;
  set_need_update_form();
  slot_added_ = true;
  if (!ui_.check_enough_money(market_.price_to_unlock(), currency::gold)) return;
  if (auto answered = adding_slot_.try_start_any()) market_.try_to_add_slot(std::move(*answered));
}

void ui_market::open_invite_friends_dialog() {
  auto question = replace_all(text("*BrekMarketErrorAddBox"), "count_friends", to_text(friends_.count()));
  question = replace_all(question, "need_add_count", to_text(need_count_friend_to_unlock()));
  ui_.show_message_box_ext({.dlg_title = text("*BrekMarketErrorAddBoxTitle"),
                            .dlg_text = question,
                            .btn1_text = text("*BrekYes", "Yes"),
                            .btn2_text = text("*BrekNo", "No"),
                            .btn1_ok_type = true,
                            .btn1_callback = [&ui = ui_] { open_friends_hub(ui); }});
}

}  // namespace brek
