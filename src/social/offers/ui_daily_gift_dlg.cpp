/*
 * Shows a calendar of daily gifts and plays the drop of today's one. The spinboard gets its cells
 * from create_cell through a bound delegate, and today's cell leaves its amount in
 * current_reward_count_, which take_gift reads later. Taking the gift starts the drop and a timed
 * event that closes the dialog by the same path as the close button.
 */
#include "social/offers/ui_daily_gift_dlg.h"

#include "core/generic_animators.h"
#include "core/reward_hold.h"
#include "core/text.h"
#include "engine/object_info.h"
#include "social/offers/gift_table.h"

namespace brek {
namespace {

constexpr const char* take_button = "upgrade_button";
constexpr seconds drop_time = 1.2s;

}  // namespace

ui_daily_gift_dlg::ui_daily_gift_dlg(dialog_context context) : script_dialog(context) {
  bind_action("close_button", [this] { on_close_button_action(); });
  bind_delegate("gift_spinboard",
                {[] { return MAX_COUNT_DAY; }, std::bind_front(&ui_daily_gift_dlg::create_cell, this)});
}

void ui_daily_gift_dlg::on_init_dialog() {
  dialog_.load_content("ui_daily_gift");
  list_view& calendar = part<list_view>("gift_spinboard");
  calendar.on_create();
  calendar.set_active_page(get_current_page(params.day_count_dlg));
  ui_.set_action(take_button, [this] { take_gift(); }, dialog_);
}

ref<widget> ui_daily_gift_dlg::create_cell(list_view& calendar, int index, rectangle rect) {
  auto cell = calendar.create_child(rect);
  ui_.load_content("ui_daily_gift_cell", *cell);
  ui_.set_caption("day_number", format_text(text("*BrekDailyGiftDay", "%d day"), index + 1), cell);

  // index counts from 0: with day_count_dlg at 2, cells 0 and 1 are taken, and cell 2 is today's
  // and is captioned with day 3.
  const calendar_gift gift = get_cicle_and_day(index);
  const bool taken = index < params.day_count_dlg;
  const bool today = index == params.day_count_dlg;
  ui_.show("bg_beige", !taken && !gift.marked, cell);
  ui_.show("bg_gold", !taken && gift.marked, cell);
  if (taken || today) ui_.show("check_image", true, cell);
  // Today's gift comes from the dialog's params, the other days from the gift table.
  if (today) {
    show_gift(cell, params.gift_dlg, params.gift_count);
    current_reward_count_ = params.gift_count;
  } else {
    ui_.show("bg_blue", false, cell);
    show_gift(cell, gift.type_name, gift.amount);
  }
  return cell;
}

void ui_daily_gift_dlg::show_gift(const ref<widget>& cell, std::string_view type_name,
                                  std::optional<int> amount) const {
  ui_.set_caption("plus_label", amount ? concat("+", *amount) : "+", cell);
  if (const object_info* item = services_.object_factory().get_object_info_by_type_name(type_name))
    ui_.set_texture("item_image", item->shop_image_path, cell);
}

void ui_daily_gift_dlg::take_gift() {
  const auto button = dialog_.find_child(take_button);
  if (const object_info* gift = services_.object_factory().get_object_info_by_type_name(params.gift_dlg)) {
    button->set_active(false);
    // Without a count in the params the cell shows a bare plus, and one piece drops.
    const simple_reward_map rewards{{gift->type_name, current_reward_count_.value_or(1)}};
    reward_hold(services_, rewards).drop_from(button);
  }
  animate_widget(services_, button,
                 {{.tag = take_button, .event = {{drop_time, [this] { on_close_button_action(); }}}}});
}

void ui_daily_gift_dlg::on_close_button_action() {
  // The close button can be pressed while the drop plays, so the button's pending event is stopped
  // before the dialog ends.
  stop_animate(services_, dialog_.find_child(take_button));
  dialog_.end_dialog();
}

}  // namespace brek
