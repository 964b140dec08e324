/*
 * Lets the player pick an item from the barn or the silo and sends the boatman to search for it. A
 * pick fills the target panel and remembers the item's id, and the search button uses that id.
 * Switching between barn and silo hides the panel again.
 */
#include "field/boatman/ui_hunter_search.h"

#include "engine/quests.h"

namespace brek {
namespace {

constexpr std::string_view target_panel = "ui_hunter_target";

}  // namespace

ui_hunter_search::ui_hunter_search(dialog_context context, boatman_actor& npc_fisher)
    : hunter_dialog(context, npc_fisher),
      picker_(ui_, {.select_item = [this](const object_info& item, int, widget&) { select_item(item); },
                    .on_barn_active = [this] { hide_target(); },
                    .on_silo_active = [this] { hide_target(); }}) {
  bind_action("window_button", [this] { dialog_.end_dialog(); });
  bind_action("search_btn", [this] { search(); });
}

void ui_hunter_search::on_init_dialog() {
  picker_.configure_form(dialog_, picker_mode::hunter_dlg);
  picker_.on_init_dialog();
  hide_target();
}

void ui_hunter_search::select_item(const object_info& item) {
  item_id_ = item.type_id;
  ui_.show(target_panel, true, dialog_);
  ui_.set_caption("target_name_lbl", item.description, dialog_);
  ui_.set_texture("target_icon", item.shop_image_path, dialog_);
  // Drawn at once, so that the panel does not show an old time until the next tick.
  show_hire_time();
}

void ui_hunter_search::hide_target() { ui_.show(target_panel, false, dialog_); }

void ui_hunter_search::show_hire_time() {
  ui_.set_caption("timer_time_lbl", ui_.str_time(boatman_.hire_time()), dialog_);
}

void ui_hunter_search::on_timer(milliseconds) {
  // The time is followed only while the target panel is visible. When the hire runs out then, this
  // dialog gives way to the boatman's own, which chooses its view afresh.
  if (!dialog_.find_visible_child(target_panel)) return;
  if (boatman_.hire_time() > 0s) return show_hire_time();
  dialog_.delay_destroy_dialog();
  npc_fisher_.show_dialog();
}

void ui_hunter_search::search() {
  // Without a pick so far, the button does nothing.
  if (!item_id_) return;
  boatman_.search_product(*item_id_,
                          [npc_fisher = ref<boatman_actor>(npc_fisher_)] { npc_fisher->move_out(); });
  services_.quests_processor().fire_quest_event("tutorial:boatman_search_product", 1);
  unlock_and_close();
}

}  // namespace brek
