/*
 * Shows one of three views of the boatman, chosen from his status when the dialog opens, and
 * refreshes it while it is open. Opening loads the layout, puts a list into it where the view has
 * one, spreads the dialog over the screen and ends with a first refresh. That refresh takes a
 * snapshot of his offers and record, and the list cells are built from the snapshot, not from the
 * service. The timer only redraws the countdown or closes a view that has run out. Without a view,
 * the search dialog is opened instead.
 */
#include "field/boatman/ui_hunter.h"

#include <cmath>
#include <utility>

#include "core/existing.h"
#include "engine/concat.h"
#include "engine/windows.h"
#include "field/boatman/hunter_cells.h"

namespace brek {

ui_hunter::ui_hunter(dialog_context context, boatman_actor& npc_fisher) : hunter_dialog(context, npc_fisher) {
  bind_action("window_button", [this] { on_close_button_action(); });
  bind_action("speedup_button", [this] { speed_up(); });
  bind_action("cancel_btn", [this] { refuse_goods(); });
}

void ui_hunter::on_init_dialog() {
  dialog_.set_theme_flags(frameless_theme);
  // The view has to be known first: build_view, place_timer and time_left all depend on it.
  dialog_type_ = view_for(status_of(boatman_));
  if (!dialog_type_) return hand_over_to_search();

  dialog_.load_content("ui_main_hunter");
  const auto container = dialog_.find_child("child_dialog");
  if (!container) return services_.devlog().error("no child dialog was found!!");
  build_view(*container);
  place_timer();
  cover_screen();
  // This comes last because it fills shown_, which the cells read, and then tells the list, which
  // build_view has created by now, to draw them.
  update_dialog();
}

void ui_hunter::hand_over_to_search() {
  // The search dialog is recognised by its picker's layout, so it is not opened twice. This dialog
  // closes in either case.
  if (!services_.windows().desktop().find_child("ui_barn_silo_tabwidget"))
    ui_.open_dialog("ui_hunter_search.mod");
  on_close_button_action();
}

void ui_hunter::build_view(widget& container) {
  switch (existing(dialog_type_, "the boatman's view")) {
    case hunter_view::no_dialog:
      ui_.set_caption("replic_text", text("*BrekHunterNeedRelax", "I need to rest"), dialog_);
      ui_.set_caption("timer_text_lbl", text("*BrekHunterSearchAvailableAfter"), dialog_);
      break;
    case hunter_view::hire_dialog:
      ui_.set_caption("replic_text", text("*BrekHunterHireQuestion", "Do you want hire me?"), dialog_);
      // One row more than there are offers. With three offers, rows 0 to 2 would hold them and row
      // 3, which has none, would only close the dialog.
      build_list(container, "ui_hire_hunter", "hunter_tbl",
                 {[] { return hire_option_count + 1; }, std::bind_front(&ui_hunter::create_hire_row, this)});
      if (!list_) services_.devlog().error("No hire_hunter_table was found!!!!!!");
      break;
    case hunter_view::goods_dialog:
      ui_.set_caption("replic_text", text("*BrekHunterChooseGoods1", "Look! Choose what you want"), dialog_);
      ui_.set_caption("timer_text_lbl", text("*BrekHunterSearchAvailable"), dialog_);
      build_list(container, "ui_hunter_goods", "items_scrollbar",
                 {[] { return goods_box_count; }, std::bind_front(&ui_hunter::create_goods_box, this)});
      break;
  }
}

void ui_hunter::build_list(widget& container, std::string_view layout, std::string_view tag,
                           list_delegate delegate) {
  container.clear_children();
  ui_.load_content(layout, container);
  // The tag is set after the new content is loaded, because cover_screen looks the container up by
  // it afterwards.
  container.set_tag("child_dialog");
  list_ = container.find<list_view>(tag);
  // Without a widget of that tag, list_ stays null, and update_dialog checks for this before it
  // asks for a redraw.
  if (list_) list_->set_delegate(std::move(delegate));
}

// Without the speed-up button, the timer takes its place.
void ui_hunter::place_timer() {
  const auto button = dialog_.find_child("speedup_button");
  if (!button) return;
  // Only a resting boatman can be sped up from here; the other two views hide the button.
  button->set_visible(dialog_type_ == hunter_view::no_dialog);
  if (button->visible()) return;
  for (const auto* tag : {"timer_time_lbl", "timer_text_lbl"}) {
    if (const auto label = dialog_.find_child(tag)) label->move_by({button->rect().w, 0});
  }
}

void ui_hunter::cover_screen() {
  const rectangle screen = services_.windows().top_desktop().rect();
  // The shift must be taken before set_rect, after which both differences would be 0. A dialog of
  // 800 by 600 on a screen of 1024 by 768 gives {112, 84}. Rounding up keeps the parts on whole
  // coordinates: a width of 801 gives 111.5 and so 112 again.
  const screen_point shift{std::ceil((screen.w - dialog_.rect().w) / 2),
                           std::ceil((screen.h - dialog_.rect().h) / 2)};
  dialog_.set_rect(screen);
  for (const auto* tag :
       {"replic_bg", "child_dialog", "timer_text_lbl", "timer_time_lbl", "speedup_button"}) {
    if (const auto part = dialog_.find_child(tag)) part->move_by(shift);
  }
  if (const auto portrait = dialog_.find_child("hunter_img")) {
    // The portrait moves sideways only, since it is stretched to the whole height of the screen.
    portrait->move_by({shift.x, 0});
    portrait->set_height(screen.h);
  }
}

void ui_hunter::update_dialog() {
  // There is no view once the search dialog has taken over, and then there is nothing to refresh.
  if (!dialog_type_) return;
  ui_.show_all({"timer_text_lbl", "timer_time_lbl"}, time_left() > 0s, dialog_);
  show_countdown();

  const list_content content = read_content();
  // The new content is stored before the list is told, as the cells read shown_ while they are
  // remade. On the first call the old value is empty, which differs from any content, so the list
  // is drawn.
  if (std::exchange(shown_, content) != content && list_) list_->update_content();
}

ui_hunter::list_content ui_hunter::read_content() const {
  list_content content{.record = boatman_.boatman_info()};
  for (int option = 0; hire_offer & offer : content.offers) {
    // Days and price count the options from 0 but promotions count from 1: option 0 takes
    // promotion(1). No promotion is stored as 0.
    offer = {boatman_.hire_days(option), boatman_.hire_price(option),
             boatman_.promotion(option + 1).value_or(0)};
    ++option;
  }
  return content;
}

// Even a lesson's lock does not keep a dialog open that has nothing left to show.
void ui_hunter::on_timer(milliseconds) {
  // The hire view has 0s from the start and stays open, as does the goods view when its time is
  // up. Only the end of his rest, or a missing view, closes the dialog here.
  if (time_left() > 0s) {
    show_countdown();
  } else if (!dialog_type_ || dialog_type_ == hunter_view::no_dialog) {
    dialog_.delay_destroy_dialog();
  }
}

// The hire view gets 0s, and by this update_dialog hides both timer labels.
whole_seconds ui_hunter::time_left() const {
  if (dialog_type_ == hunter_view::no_dialog) return boatman_.time_to_free_search();
  return dialog_type_ == hunter_view::goods_dialog ? boatman_.hire_time() : 0s;
}

void ui_hunter::show_countdown() {
  ui_.set_caption("timer_time_lbl", ui_.str_time(time_left()), dialog_);
  if (const auto button = dialog_.find_child("speedup_button"))
    ui_.set_caption("price", boatman_.get_speedup_cost(), button);
}

ref<widget> ui_hunter::create_hire_row(list_view& table, int index, rectangle rect) {
  auto row = services_.json_ui_manager().create_widget(table, "pell_widget", rect);
  ui_.load_content("ui_hire_hunter_cell", *row);
  row->set_tag(concat("hire_cell_", index));

  std::optional<hire_offer> offer;
  if (index < hire_option_count) offer = shown().offers[static_cast<std::size_t>(index)];
  fill_hire_row(ui_, row, offer);
  // The action keeps its own copy of the offer, so a tap hires for the days that this row shows.
  ui_.set_action("item_btn", [this, index, offer] { offer ? hire(index, *offer) : unlock_and_close(); }, row);
  return row;
}

ref<widget> ui_hunter::create_goods_box(list_view& spinboard, int index, rectangle rect) {
  auto box = spinboard.create_child(rect);
  ui_.load_content("ui_hunter_box_item", *box);
  // Tags count from 1, as the box numbers of the buy command do: index 0 is "box_1".
  box->set_tag(concat("box_", index + 1));
  ui_.show_all({"info_lbl", "item_icon", "bottom_info"}, true, box);

  // Without a valid group the box gets neither goods nor an action. With one, the record is known
  // to exist, which the call of existing() relies on.
  if (const auto group = valid_group(index)) {
    fill_goods_box(ui_, box, existing(shown().record, "the boatman's record").search_product_id, *group);
    ui_.set_action("big_btn", [this, index, group] { buy_box(index, *group); }, box);
  }
  return box;
}

// The tests go from the record to its product and then to the group, since each needs the one
// before. Any failure is logged and gives an empty result.
std::optional<boatman_group> ui_hunter::valid_group(int index) const {
  auto& log = services_.devlog();
  const auto& record = shown().record;
  if (!record) {
    log.error("!!error: empty boatman info!!");
  } else if (record->search_product_id <= 0) {
    // No fault: the answer to a refusal may arrive after the dialog has been opened again.
    log.print(concat("empty boatman info!! product id = ", record->search_product_id));
  } else if (const auto group = record->get_group(index)) {
    return group;
  } else {
    log.error(concat("invalid group index in groups: groups[", index, "] == nil"));
  }
  return {};
}

}  // namespace brek
