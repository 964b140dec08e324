/*
 * Fills a two-tab table with the contents of the silo or the barn and reports the item the player
 * picks. `configure_form` builds the widgets and must come before `on_init_dialog`, which measures
 * the tabs, connects the table and opens the first tab. From then on `change_tab` is the centre:
 * it loads the shed's items, tells the host, and redraws title, tabs and rows. Rows are made on
 * the table's request from `content_`, and their touch handlers lead to `pick`, which calls the
 * host's hook.
 */
#include "core/ui_barn_silo_tabwidget.h"

#include "core/script_dialog.h"
#include "core/widget_part.h"
#include "engine/concat.h"
#include "engine/devlog.h"
#include "engine/dialogs.h"
#include "engine/strings.h"
#include "engine/windows.h"

namespace brek {
namespace {

constexpr int slots_per_row = 2;
constexpr double default_tab_indent = 5;
constexpr double bottom_scroll_margin = 40;

}  // namespace

void ui_barn_silo_tabwidget::configure_form(dialog_window& dialog, picker_mode mode) {
  dialog_ = dialog;
  mode_ = mode;
  dialog.set_theme_flags(frameless_theme);
  dialog.load_content("ui_barn_silo_tabwidget");
  table_ = dialog.find<list_view>("table");

  // The dialog, mode and table are stored before this check, so a form without its right half
  // loses only the mode's panel and the sizing that goes with it.
  const auto right_dialog = dialog.find_child("right_dialog");
  if (!right_dialog) {
    services_.devlog().error("invaid ui_barn_silo_tabwidget form!");
    return;
  }
  const bool is_market_sale = mode == picker_mode::market_sale;
  ui_.show("capacity_progress_background", is_market_sale, dialog_);
  ui_.load_content(is_market_sale ? "ui_market_sale" : "ui_hunter_target", *right_dialog);
  if (!is_market_sale) stretch_table_to(right_dialog->rect().h);
}

// The table takes the room of the capacity bar.
void ui_barn_silo_tabwidget::stretch_table_to(double height) {
  const auto background = dialog_->find_child("bg_items_shed");
  if (!background || !table_) {
    services_.devlog().error("!!configure_form error: invalid json!!");
    return;
  }
  // The table keeps its distance to the background's height, so it is set while the background
  // still has the old one. With a background of 300, a table of 260 and a new height of 500, the
  // table becomes 460.
  table_->set_height(height - (background->rect().h - table_->rect().h));
  background->set_height(height);
}

void ui_barn_silo_tabwidget::on_init_dialog() {
  init_tab(silo_tab_, shed_kind::silo);
  init_tab(barn_tab_, shed_kind::barn);

  const callback hide_popup = [this] { services_.dialogs().hide_popup(); };
  table_->callbacks() = {hide_popup, hide_popup, hide_popup};
  // Rounds up, so an odd last item gets its own row: 5 items give (5 + 1) / 2 = 3 rows, and none
  // give 0.
  table_->set_delegate({[this] { return (static_cast<int>(content_.size()) + 1) / slots_per_row; },
                        std::bind_front(&ui_barn_silo_tabwidget::create_row, this)});
  // Comes last, because it stretches a tab by the indent that `init_tab` measured and makes the
  // table ask its delegate for rows.
  change_tab(mode_ == picker_mode::market_sale ? shed_kind::silo : shed_kind::barn);
}

void ui_barn_silo_tabwidget::update_visual() {
  auto& strings = services_.strings();
  const bool silo = shed_type_ == shed_kind::silo;
  if (mode_ == picker_mode::hunter_dlg) {
    ui_.set_caption("title_label", strings.load("*BrekHunterTargetQuestion"), dialog_);
  } else {
    ui_.set_caption("title_label",
                    silo ? strings.load("*Silo", "Зернохранилище") : strings.load("*Barn", "Амбар"), dialog_);
  }
  set_stretched(silo_tab_, silo);
  set_stretched(barn_tab_, !silo);
}

void ui_barn_silo_tabwidget::init_tab(tab& target, shed_kind shed) {
  const auto shadow = tab_part(target, "shadow");
  // The indent is how much wider the tab is than its shadow: 120 against 110 gives 10. A layout
  // with a shadow must therefore have the "widget" part too.
  target.indent = shadow ? tab_part(target, "widget")->rect().w - shadow->rect().w : default_tab_indent;
  ui_.set_action(concat(target.name, "_button"), [this, shed] { change_tab(shed); }, dialog_);
}

ref<widget> ui_barn_silo_tabwidget::tab_part(const tab& owner, std::string_view part) const {
  return ui_.find_el(concat("tab_", owner.name, "_", part), dialog_);
}

void ui_barn_silo_tabwidget::set_stretched(tab& target, bool stretched) {
  // The moves below are relative, so repeating one for an unchanged state would shift the tab
  // again.
  if (std::exchange(target.is_stretched, stretched) == stretched) return;
  // With an indent of 10, stretching moves a part 10 to the left and widens it by 10, so its right
  // edge stays put; shrinking undoes exactly that. The icon moves by half, in step with the middle
  // of the tab.
  const double growth = stretched ? target.indent : -target.indent;
  for (const auto* name : {"shadow", "blur", "bg"}) {
    if (const auto part = tab_part(target, name)) {
      part->move_by({-growth, 0});
      part->set_width(part->rect().w + growth);
    }
  }
  if (const auto background = tab_part(target, "bg")) background->transform().alpha = stretched ? 0.6 : 0.5;
  if (const auto icon = tab_part(target, "icon")) icon->move_by({-growth / 2, 0});
}

void ui_barn_silo_tabwidget::change_tab(shed_kind shed) {
  services_.dialogs().hide_popup();
  // Choosing the current tab again skips the loading, but still runs the host's hook and rebuilds
  // the table.
  if (std::exchange(shed_type_, shed) != shed) {
    const auto items = picker_content(services_.native(), mode_, shed);
    if (!items) services_.devlog().error("!!error: empty content!!");
    // A failed load empties the list, so the other shed's items do not stay under this tab.
    content_ = items.value_or(item_types{});
  }
  dispatch(shed == shed_kind::silo ? hooks_.on_silo_active : hooks_.on_barn_active);
  update_visual();
  refresh_table();
}

void ui_barn_silo_tabwidget::refresh_table() {
  table_->update_content();
  rectangle area = table_->scroll_area();
  // Lowering the bottom and adding the same height leaves the top edge where it was and opens 40
  // units of room below the last row.
  area.y -= bottom_scroll_margin;
  area.h += bottom_scroll_margin;
  table_->set_scroll_area(area);
  table_->set_scroll_position({0, area.top()});
}

ref<widget> ui_barn_silo_tabwidget::create_row(list_view& table, int row, rectangle rect) {
  auto cell = services_.json_ui_manager().create_widget(table, "pell_widget", rect);
  ui_.load_content("ui_barn_silo_cell", *cell);
  cell->set_tag(concat("cell_", row));
  for (int slot = 1; slot <= slots_per_row; ++slot) {
    // Slots count from 1 and items from 0: row 2, slot 1 is item 4. With 5 items, slot 2 of that
    // row has no item and is left as the layout made it.
    const auto index = static_cast<std::size_t>(row * slots_per_row + slot - 1);
    if (index < content_.size()) fill_slot(cell, slot, *content_[index]);
  }
  return cell;
}

void ui_barn_silo_tabwidget::fill_slot(const ref<widget>& row, int slot, const object_info& item) {
  const int count = count_of(item);
  if (mode_ == picker_mode::market_sale && count == 0) {
    row->set_visible(false);
    return;
  }
  ui_.set_texture(concat("cell_icon_", slot), item.shop_image_path, row);
  ui_.set_caption(concat("quantity", slot), count, row);

  // A long touch picks only if the finger has not moved since the press, while a release picks
  // regardless and then closes the popup that `pick` opened. The handlers keep a reference to the
  // item, so it must outlive them.
  part(*row, concat("item_", slot)).touch() = {
      .press_action = [this] { touch_moved_ = false; },
      .move_action = [this] { touch_moved_ = true; },
      .long_touch_action =
          [this, row, slot, &item] {
            if (!touch_moved_) pick(row, slot, item);
          },
      .release_action =
          [this, row, slot, &item] {
            pick(row, slot, item);
            services_.dialogs().hide_popup();
          },
      // Scrolling the table picks nothing.
      .cancel_action = [] {},
  };
}

void ui_barn_silo_tabwidget::pick(const ref<widget>& row, int slot, const object_info& item) {
  scroll_into_view(*row);
  ui_.show_popup(part(*row, concat("item_", slot)), &item);
  dispatch(hooks_.select_item, item, count_of(item), *row);

  // The old frame is hidden before the new one is shown, so picking the same slot twice leaves its
  // frame visible.
  if (shown_frame_) shown_frame_->set_visible(false);
  shown_frame_ = ui_.find_el(concat("frame", slot), row);
  if (shown_frame_) shown_frame_->set_visible(true);
}

void ui_barn_silo_tabwidget::scroll_into_view(const widget& row) {
  const rectangle rect = row.rect();
  // A row whose top is at 350 in a table 300 high scrolls by 50, one whose bottom is at -20 by
  // -20, and one fully in view by 0. If both ends stick out, the top one decides.
  const double overhang = rect.top() - table_->rect().h;
  table_->set_scroll_position(table_->scroll_position() +
                              screen_point{0, overhang > 0 ? overhang : std::min(rect.y, 0.0)});
}

// Asked afresh on each call, so the count given to the host may differ from the caption written
// when the row was made.
int ui_barn_silo_tabwidget::count_of(const object_info& item) const {
  return services_.native().get_barn_items_count_by_type_id(item.type_id);
}

}  // namespace brek
