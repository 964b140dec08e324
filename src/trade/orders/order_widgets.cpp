/*
 * Builds the pieces that the two orders dialogs share: the sheet in a cell, the reward captions
 * and the list of wanted goods. The sheet functions find their widgets by tag inside the given
 * cell, so build_sheet has to run before rewards are set on it. For the goods,
 * order_items_delegate gives the list a count and a cell builder; a new cell is filled with the
 * held and needed amounts, given popup actions if wanted, and then animated in.
 */
#include "trade/orders/order_widgets.h"

#include "core/generic_animators.h"
#include "engine/animators.h"
#include "engine/concat.h"
#include "engine/devlog.h"
#include "engine/dialogs.h"
#include "engine/game_state.h"
#include "engine/object_info.h"
#include "engine/windows.h"

namespace brek {
namespace {

constexpr rgba shortage_color{1, 0, 0, 1};

void fill_item_cell(const ui_utils& ui, widget& cell, order_item item, const object_info* type) {
  auto& services = ui.engine();
  // An unknown type is only logged: the cell is still filled, with its counts and an empty picture
  // name.
  if (!type) services.devlog().error(concat("not found object info for type ", item.type_id));
  const int held = services.native().get_barn_items_count_by_type_id(item.type_id);

  ui.load_content("ui_orders_material", cell);
  ui.set_texture("material_icon", type ? type->shop_image_path : "", cell);
  ui.show("check", held >= item.count, cell);
  ui.set_caption("count_have", held, cell);
  ui.set_caption("count_need", item.count, cell);
  // With 2 held of 3 needed the number turns red and the check stays hidden; with 3 of 3 the check
  // shows and the colour is left alone.
  if (const auto have = cell.find_child("count_have"); have && held < item.count) {
    have->set_text_color(shortage_color);
  }
}

void show_popup_while_pressed(const ui_utils& ui, widget& cell, const object_info* type) {
  // Both actions keep ui by reference, so it has to outlive the cell.
  cell.touch().press_action = [&ui, &cell, type] { ui.show_popup(cell, type); };
  cell.touch().release_action = [&ui] { ui.engine().dialogs().hide_popup(); };
}

void pop_in(services& services, widget& cell, seconds delay) {
  set_anchor(cell);
  // Transparent from the start, or the cell would be seen during its pause, before it pops in.
  cell.transform().alpha = 0;
  const animation_animator_sequency overshoot{
      {animation_animator_scale{{0, 1.2, 0.2s}}, animation_animator_scale{{1.2, 1, 0.05s}}}};
  const animation_animator_group appear{{overshoot, animation_animator_alpha{{0, 1, 0.1s}}}};
  services.windows().animation().add_animator(
      cell, animation_animator_sequency{{animation_animator_pause{delay}, appear}});
}

}  // namespace

ref<widget> find_order_cell(const widget& dialog, int slot) {
  return dialog.find_child(concat("contract_cell_", slot));
}

bool has_sheet(const ref<widget>& cell) { return cell && cell->find_child("order_sheet"); }

void build_sheet(const ui_utils& ui, widget& cell) {
  // Building renames the cell, and the dialogs and the tutorial find it by its tag.
  const std::string tag = cell.tag();
  cell.clear_children();
  ui.load_content("ui_order_btn", cell);
  cell.set_tag(tag);
}

void show_sheet_rewards(const ui_utils& ui, const ref<widget>& cell, bool shown) {
  ui.show_all({"star_icon", "coin_icon", "star_count", "coin_count"}, shown, cell);
}

void set_sheet_rewards(const ui_utils& ui, const ref<widget>& cell, order_rewards rewards) {
  ui.set_caption("coin_count", rewards.coins, cell);
  ui.set_caption("star_count", rewards.exp, cell);
}

void show_form_rewards(const ui_utils& ui, widget& dialog, bool shown) {
  ui.show_all({"form_stars_count", "form_star_icon", "form_coins_count", "form_coin_icon"}, shown, dialog);
}

void set_form_rewards(const ui_utils& ui, const widget& dialog, order_rewards rewards) {
  const auto row = dialog.find_child("top_tbl");
  if (!row) return;
  ui.set_caption("form_coins_count", rewards.coins, row);
  ui.set_caption("form_stars_count", rewards.exp, row);
}

list_delegate order_items_delegate(const ui_utils& ui, const order_items& items, item_popups popups) {
  // The items are captured by reference and read at each call, so a dialog can assign a new order
  // to the same variable and then have the list update its content.
  const auto create_cell = [&ui, &items, popups](list_view& table, int index, rectangle rect) -> ref<widget> {
    if (index >= std::ssize(items)) return {};
    auto& services = ui.engine();
    const order_item item = items[static_cast<std::size_t>(index)];
    const object_info* type = services.object_factory().get_object_info_by_type_id(item.type_id);
    const bool touchable = popups == item_popups::on;

    auto cell = services.json_ui_manager().create_widget(
        table, touchable ? "pell_touch_widget" : "pell_slice_image", rect);
    fill_item_cell(ui, *cell, item, type);
    if (touchable) show_popup_while_pressed(ui, *cell, type);
    // The cells come in one after another: index 0 without delay, index 3 after 0.3 s.
    pop_in(services, *cell, 0.1s * index);
    return cell;
  };
  return {[&items] { return static_cast<int>(items.size()); }, create_cell};
}

}  // namespace brek
