/*
 * Builds the market dialog's list of boxes and keeps it in step with the farm on view. Updates set
 * flags, and update_form does the rebuild: it refreshes the friends, recreates the cells and then
 * the navigation buttons. While a finger is on the list the rebuild is put off, and the timer
 * makes up for it after the release. Each box gets its look and its tap action from its role in
 * the grid and, for a slot, from the state of its goods.
 */
#include "trade/market/ui_market.h"

#include <algorithm>
#include <utility>

#include "core/widget_part.h"
#include "engine/concat.h"
#include "engine/device.h"
#include "engine/game_state.h"
#include "engine/quests.h"
#include "engine/windows.h"
#include "trade/market/box_view.h"

namespace brek {
namespace {

constexpr std::string_view list_tag = "items_scrollbar";

// Slots count from 0 but box tags from 1, so slot 0 is "box_1". Cell tags keep the index as it is.
std::string box_tag(int number) { return concat("box_", number + 1); }
std::string cell_tag(int index) { return concat("cell_", index); }

}  // namespace

ui_market::ui_market(dialog_context context)
    : script_dialog(context),
      market_(services_.market()),
      friends_(ui_),
      navigation_(ui_, dialog_, friends_,
                  {.allows_tap = std::bind_front(&ui_market::allows_tap, this),
                   .on_leaving_for_friend =
                       [this] {
                         // Makes the coming rebuild start at the first box too, where it would
                         // otherwise restore the scroll position.
                         farm_changed_ = true;
                         set_need_update_form();
                         scroll_to_first();
                       },
                   .on_leaving_for_home =
                       [this] {
                         set_need_update_form();
                         scroll_to_first();
                       }}) {
  bind_action("close_button", [this] { on_close_button_action(); });
  bind_delegate(list_tag,
                {[this] { return grid().cell_count(); }, std::bind_front(&ui_market::create_cell, this)});
}

void ui_market::on_init_dialog() {
  load_layout("ui_market");
  // The list exists only once the layout is loaded, and may be null if the layout lacks it.
  list_ = dialog_.find<list_view>(list_tag);
  last_owner_id_ = services_.native().owner_id();
  is_tutorial_mode_ = services_.quests_processor().is_tutorial_mode();
  update_dialog();
}

// Only every second call rebuilds, unless a rebuild was asked for: a tapped box outlives the first report.
void ui_market::update_dialog() {
  navigation_.update_header();
  const std::string& owner_id = services_.native().owner_id();
  // The exchange stores the new owner and yields the former one, so a change of farm forces a
  // rebuild within this same call.
  if (std::exchange(last_owner_id_, owner_id) != owner_id) set_need_update_form();
  need_update_form_ ? update_form() : set_need_update_form();
}

void ui_market::on_close_button_action() {
  services_.quests_processor().fire_quest_event("tutorial:close_market_dlg", 1);
  dialog_.end_dialog();
}

void ui_market::update_form() {
  // A rebuild would take the box from under the player's finger, and the tap with it.
  rebuild_held_ = is_list_touched();
  // need_update_form_ is still set here, so the rebuild is also made up for by the next
  // update_dialog if that comes before the timer.
  if (rebuild_held_) return;
  need_update_form_ = false;
  // The friends come first: the control boxes count them for their unlock terms, and the buttons
  // take their ring positions from the same cache.
  friends_.cache_friends();
  if (list_) rebuild_list();
  navigation_.rebuild_buttons();
}

void ui_market::on_timer(milliseconds /*tick*/) {
  if (rebuild_held_ && !is_list_touched()) update_form();
}

bool ui_market::is_list_touched() const {
  // The finger usually rests on something inside a box, so the search climbs from the captured
  // widget through its parents. Without a list the loop ends at once.
  for (auto touched = services_.windows().capture_widget(); touched && list_; touched = touched->parent()) {
    if (touched == ref<widget>(list_)) return true;
  }
  return false;
}

void ui_market::rebuild_list() {
  // Read before the content is replaced, so that an ordinary rebuild leaves the player where they
  // were.
  const screen_point scroll_position = list_->scroll_position();
  list_->update_content();
  if (std::exchange(farm_changed_, false)) {
    scroll_to_first();
  } else if (std::exchange(slot_added_, false)) {
    // A new slot changes the end of the row, so the list goes to its far right.
    list_->set_scroll_position({list_->scroll_area().w, 0});
  } else {
    list_->set_scroll_position(scroll_position);
  }
}

void ui_market::scroll_to_first() {
  if (list_) list_->set_scroll_position({0, 0});
}

void ui_market::scroll_to_box(int number) {
  const int per_cell = grid().boxes_per_cell;
  // With two boxes a cell, box 5 lies in "cell_2". With one, the cell itself carries the box's
  // tag.
  const auto cell = list_->find_child(per_cell == 1 ? box_tag(number) : cell_tag(number / per_cell));
  if (!cell) return;
  const rectangle rect = cell->rect();
  // Only the hidden part is scrolled. In a list 300 wide, a cell at -30 gives -30, one whose right
  // edge is at 340 gives 40, and one in full view gives 0.
  const double overhang = rect.x < 0 ? rect.x : std::max(rect.right() - list_->rect().w, 0.0);
  list_->set_scroll_position(list_->scroll_position() + screen_point{overhang, 0});
}

// Made anew on each call, so it follows the current slot count and owner. A phone shows one box
// per cell, other devices two.
box_grid ui_market::grid() const {
  return {market_.slot_count(), is_own_farm(), services_.device().is_phone ? 1 : 2};
}

ref<widget> ui_market::create_cell(list_view& list, int index, rectangle rect) {
  const box_grid boxes = grid();
  auto cell = list.create_child(rect);
  if (boxes.boxes_per_cell == 1) {
    // A number without a role leaves its place empty, but the cell is returned all the same.
    if (const auto role = boxes.role_of(index)) create_box_item(index, *role, *cell);
    return cell;
  }

  cell->set_tag(cell_tag(index));
  const double height = rect.h / boxes.boxes_per_cell;
  for (int row = 0; row < boxes.boxes_per_cell; ++row) {
    const int number = index * boxes.boxes_per_cell + row;
    // In a cell 200 high with two boxes, row 0 is placed at y 100 and row 1 at y 0.
    const rectangle place{0, rect.h - (row + 1) * height, rect.w, height};
    if (const auto role = boxes.role_of(number))
      create_box_item(number, *role, *services_.json_ui_manager().create_widget(*cell, "pell_widget", place));
  }
  return cell;
}

void ui_market::create_box_item(int number, box_role role, widget& box) {
  // The content must be loaded before the branches below, which look up its parts.
  ui_.load_content("ui_market_box_item", box);
  box.set_tag(box_tag(number));
  if (role == box_role::slot) {
    draw_slot(number, box, drawing::first);
  } else if (role == box_role::filler) {
    // A filler looks like a free box on somebody else's farm, and a tap on it only brings it into
    // view.
    box_view(ui_, box).show_kind(box_kind::free, false);
    ui_.set_action("big_btn", [this, number] { scroll_to_box(number); }, box);
  } else {
    draw_control_box(number, role, box);
  }
}

void ui_market::draw_control_box(int number, box_role role, widget& box) {
  const box_view view(ui_, box);
  view.show_kind(role == box_role::gold_control ? box_kind::gold_control : box_kind::friends_control, true);
  view.show_unlock_terms(market_.price_to_unlock(), need_count_friend_to_unlock());
  // The role and the number are copied into the action, which runs long after this call.
  if (const auto button = box.find_child("add_cell_button"))
    button->touch().action = [=, this] { on_control_box_tap(number, role, *button); };
}

void ui_market::draw_slot(int slot, widget& box, drawing which) {
  const bool busy = market_.is_slot_busy(slot);
  const auto goods = busy ? market_.get_slot_info(slot) : std::nullopt;
  const bool sold = goods && goods->is_buyed;
  const box_view view(ui_, box);
  // A busy slot without goods information is drawn as on sale, but gets neither goods nor a tap
  // action here.
  view.show_kind(sold ? box_kind::sold : busy ? box_kind::on_sale : box_kind::free, is_own_farm());
  view.show_ad_mark(is_own_farm() && market_.is_advertising_slot(slot));
  if (goods) view.show_goods(*goods);

  // A reference into the widget, so assigning to it replaces the tap. The actions hold the box by
  // reference, which relies on the box living as long as its own action.
  callback& tap = part(box, "big_btn").touch().action;
  if (sold) {
    friends_.set_user_info(goods->buyer_id, box);
    tap = [this, slot, &box] { on_sold_box_tap(slot, box); };
  } else if (goods) {
    // The product id is fixed when the box is drawn, so the tap handler learns which goods the
    // player saw, whatever the slot holds by then.
    tap = [this, slot, which, product_id = goods->product_id, &box] {
      // On another farm a box from a normal rebuild stays where it is when tapped; one redrawn
      // after a purchase is scrolled into view.
      if (is_own_farm() || which == drawing::after_purchase) scroll_to_box(slot);
      on_sale_box_tap(slot, product_id, box);
    };
  } else if (!busy) {
    tap = [this, slot] { on_free_box_tap(slot); };
  }
}

bool ui_market::is_own_farm() const { return services_.native().is_user_xml(); }

}  // namespace brek
