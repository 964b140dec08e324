/*
 * Runs the orders board dialog: the player picks a sheet, and the form shows that order's goods,
 * rewards, texts and buttons. refresh_dialog rebuilds the sheets and calls update_form, which
 * draws their states and learns whether there are orders to show. From that and the selected
 * slot's status form_facts is put together, and it decides the form's parts and texts. The
 * selection lives in current_order_index_, current_order_id_ and current_order_, which
 * set_selected fills. The timer redraws the form when a pending order has become active.
 */
#include "trade/orders/ui_orders.h"

#include "engine/dialogs.h"
#include "engine/game_state.h"
#include "engine/quests.h"
#include "trade/orders/board_callbacks.h"
#include "trade/orders/lesson_quests.h"
#include "trade/orders/order_widgets.h"
#include "trade/orders/sheet_animations.h"
#include "trade/orders/wagon_logic.h"

namespace brek {
namespace {

constexpr milliseconds CHECK_UPDATE_TIME = 3000ms;
constexpr int first_orders_level = 3;

// None for an order that needs no explanation.
std::optional<std::string_view> guidance_key(const order_status& order) {
  // The first match wins, so an order above the player's level gives this text even if it is also
  // cancelled.
  if (!order.levels_met) return "*BrekOrdersUnderLevel";
  if (order.cancelled) return "*BrekOrdersInCancel";
  if (order.pending) return "*BrekOrdersPending";
  if (order.started) return "*BrekOrdersWaitInSend";
  return {};
}

}  // namespace

ui_orders::ui_orders(dialog_context context, wagon_actor& wagon, board_callbacks& board_orders)
    : script_dialog(context),
      wagon_(wagon),
      board_(services_.board_orders()),
      slots_(services_),
      sheets_(ui_, dialog_, [this](int slot) { select_order(slot); }) {
  bind_action("close_button", [this] { on_close_button_action(); });
  bind_action("donate_btn", [this] { on_donate_btn_action(); });
  bind_delegate("materials_tbl", order_items_delegate(ui_, current_order_, item_popups::on));
  board_orders.show_new_order = guard([this](int slot) { show_new_order(slot); });
}

bool ui_orders::in_board_lesson() const {
  return services_.quests_processor().is_quest_active(orders_board_quest);
}

void ui_orders::on_init_dialog() {
  auto& quests = services_.quests_processor();
  // Both early exits come before the layout is loaded and before the show event is fired, so a
  // board that did not open is not reported to the quests.
  if (in_board_lesson() && !wagon_.is_wagon_on_station()) {
    ui_.show_message_box("Дождитесь повозку");
    dialog_.end_dialog();
    return services_.dialogs().hide_popup();
  }
  if (quests.is_quest_active(friends_panel_quest)) return dialog_.end_dialog();

  quests.fire_quest_event("orders_board:board_order_show_event", 1);
  load_layout("ui_orders");
  refresh_dialog();
}

void ui_orders::on_timer(milliseconds tick) {
  cancel_order_process();
  // The call above runs at every tick, but the pending sheets are checked only when more than 3000
  // ms have passed: after a check at 1000, tick 4000 is still too early and 4001 is not.
  if (tick - last_tick_ <= CHECK_UPDATE_TIME) return;
  if (sheets_.has_outdated_pending()) update_form();
  last_tick_ = tick;
}

void ui_orders::refresh_dialog() {
  // The slot's number against the number of sheets, so a gap in the board can drop the selection.
  if (current_order_index_ > sheets_.rebuild()) current_order_index_ = no_slot;
  update_form();
}

// The sheets go first because their answer, whether there are orders to show, decides what the
// form may offer.
void ui_orders::update_form() { update_order_terms(sheets_.update_order_desc(current_order_index_)); }

void ui_orders::update_order_terms(bool orders_on_board) {
  const form_facts facts{
      .selected = current_order_index_ != no_slot,
      .order = slots_.status(current_order_index_),
      .orders_on_board = orders_on_board,
      .wagon_free = board_.get_orders_send_process_end() <= 0ms && board_.is_order_bonuses_collected()};
  show_form_parts(facts);
  ui_.set_action("speedup_button_touch", [this] { on_donate_btn_action(); }, dialog_);
  // The texts go before the picture: update_form_texts can reselect the slot and so renew
  // current_order_id_, from which the picture takes the customer.
  update_form_texts(facts);
  update_order_image(facts.order);
}

void ui_orders::show_form_parts(const form_facts& facts) {
  const form_state form = form_state_of(facts);
  ui_.setup_properties(dialog_,
                       {{.tag = "cancel_btn", .disabled = !form.can_cancel, .active = form.can_cancel},
                        {.tag = "send_btn", .disabled = !form.can_send, .active = form.can_send}});
  ui_.show_all({"cancel_btn_bg", "send_btn_bg"}, form.buttons, dialog_);
  show_form_rewards(ui_, dialog_, form.goods);
  ui_.show("materials_tbl", form.goods, dialog_);
  ui_.show("status_lbl", facts.selected, dialog_);
  ui_.show_all({"progress_bg", "time_left", "timer_lbl", "speedup_button_touch"}, form.cancel_progress,
               dialog_);
  ui_.show("recommend", form.guidance, dialog_);
  ui_.show("middle_tbl", facts.orders_on_board, dialog_);
  ui_.show("recommend_no_orders_bg", !facts.orders_on_board, dialog_);
}

void ui_orders::update_form_texts(const form_facts& facts) {
  const auto say = [this](std::string_view tag, std::string_view key) {
    ui_.set_caption(tag, ui_.tr_ru(key), dialog_);
  };
  if (!facts.selected) {
    if (facts.orders_on_board) return say("recommend", "*BrekOrdersSelectOrder");
    const bool too_early = services_.native().level() < first_orders_level;
    return say("recommend_no_orders", too_early ? "*BrekOrdersOn3Level" : "*BrekOrdersNoOrders");
  }

  const order_status& order = facts.order;
  // An order without a key leaves the former text in place. It is not seen, since the label is
  // hidden while the goods are shown.
  if (const auto key = guidance_key(order)) say("recommend", *key);
  if (!order.levels_met) return;
  if (order.cancelled) update_cancel_progress(selected_order_id());
  if (order.started || order.cancelled) {
    say("status_lbl", "*BrekOrdersAvailableAfter");
  } else if (facts.orders_on_board) {
    ui_.set_caption("status_lbl", board_.get_order_name(selected_order_id()), dialog_);
    // Forced, since slot and id may be the same as before, and the goods list would then keep its
    // old counts of what the sheds hold.
    set_selected(current_order_index_, true);
  }
}

void ui_orders::update_order_image(const order_status& order) {
  const auto image = dialog_.find_child("bg_contract_image");
  if (!image) return;
  image->set_visible(current_order_index_ != no_slot);
  if (!image->visible()) return;
  image->set_texture_name(
      ui_.device_picture(order.cancelled ? "bg_cancelled_contract_image"
                                         : "order_from_" + board_.get_order_customer_key(current_order_id_)));
  if (!image->has_image()) image->set_texture_name(ui_.device_picture("bg_contract_image"));
}

void ui_orders::select_order(int slot) {
  if (in_board_lesson()) services_.quests_processor().fire_quest_event("orders_board:select_order", 1);
  // A repeated tap on the same order stops here and neither redraws the form nor wiggles the
  // sheet.
  if (!set_selected(slot, false)) return;
  update_form();
  if (slots_.status(slot).is_available()) show_item_select_animation(services_, sheets_.cell(slot));
}

bool ui_orders::set_selected(int slot, bool force) {
  if (slot < 0 || slot >= board_slot_count) {
    current_order_index_ = no_slot;
    current_order_.clear();
    return false;
  }
  const int id = slots_.order_id(slot);
  // The id is compared too, because a slot can get a new order while it stays selected.
  if (!force && slot == current_order_index_ && id == current_order_id_) return false;

  current_order_index_ = slot;
  current_order_id_ = id;
  current_order_ = board_.get_order(id);
  if (id < 0) return false;
  if (!board_.is_order_cancelled(id) && !board_.is_order_started(id)) fill_order_items(slot);
  return true;
}

void ui_orders::fill_order_items(int slot) {
  // The actions carry the slot they were set with, so they have to be set anew for each selected
  // order.
  ui_.set_action("send_btn", [this, slot] { on_send_order(slot, true); }, dialog_);
  ui_.set_action("cancel_btn", [this, slot] { on_cancel_btn_action(slot); }, dialog_);
  set_form_rewards(ui_, dialog_, slots_.rewards(slot));

  const auto table = dialog_.find<list_view>("materials_tbl");
  if (!table) return;
  // The delegate reads current_order_, which is why set_selected assigns it before it calls this
  // function.
  table->update_content();
  table->callbacks().cancel_popup =
      table->callbacks().touch_up = [this] { services_.dialogs().hide_popup(); };
}

void ui_orders::on_close_button_action() {
  // In the lesson the button does nothing, so the player cannot leave the board by it.
  if (in_board_lesson()) return;
  // An arriving sheet has an event that starts its wiggle later, so the animations are stopped
  // before the dialog ends.
  sheets_.stop_animations();
  dialog_.end_dialog();
  services_.dialogs().hide_popup();
  services_.quests_processor().fire_quest_event("orders_board:board_order_close", 1);
}

}  // namespace brek
