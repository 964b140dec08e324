/*
 * Shows one box of the market's list: a slot that is free, on sale or sold, or one of the two
 * controls for more slots. show_kind chooses the visible parts, and the other methods fill in
 * goods or terms. It has to run before them, because the label's width depends on whether the
 * people icon is visible.
 */
#include "trade/market/box_view.h"

#include "engine/concat.h"
#include "engine/device.h"
#include "engine/dialogs.h"

namespace brek {

void box_view::show_kind(box_kind kind, bool is_own) const {
  const bool on_sale = kind == box_kind::on_sale;
  const bool sold = kind == box_kind::sold;
  const bool for_friends = kind == box_kind::friends_control;
  const bool for_gold = kind == box_kind::gold_control;
  const bool is_control = for_friends || for_gold;

  if (const auto crate = box_.find_child("box")) {
    // Behind a control the crate is both switched off and disabled.
    crate->set_active(!is_control);
    crate->set_disabled(is_control);
  }
  show("info_lbl", on_sale || for_friends);
  show("not_sold_group", on_sale);
  show("item_icon", on_sale);
  show("sold_group", sold);
  show("user_info", sold);
  show("bottom_info", on_sale || sold);
  show("add_btn", kind == box_kind::free && is_own);
  show("people_icon", for_friends);
  show("add_cell_button", is_control);
  show("donate_btn_bg", for_gold);
  // A change of kind drops the ad mark, so it has to be set again afterwards.
  show_ad_mark(false);
  if (const auto button = box_.find_child("add_cell_button")) button->raise();
}

void box_view::show_goods(const market_slot& goods) const {
  // Both groups have a "count", so the price is looked up within the one that applies.
  const auto group = box_.find_child(goods.is_buyed ? "sold_group" : "not_sold_group");
  if (group) ui_.set_caption("count", goods.price, group);
  // With a negative product id only the price is set; the icon and the count stay as they are.
  if (goods.product_id < 0) return;
  if (const object_info* item = services_.object_factory().get_object_info_by_type_id(goods.product_id))
    ui_.set_texture("item_icon", item->shop_image_path, box_);
  set_count_label(concat("x", goods.count));
}

void box_view::show_unlock_terms(int price, int missing_friends) const {
  ui_.set_caption("donate_count_lbl", price, box_);
  set_count_label(concat("+", missing_friends));
}

void box_view::show(std::string_view tag, bool visible) const {
  // An element that the box lacks is passed over.
  if (const auto element = box_.find_child(tag)) element->set_visible(visible);
}

void box_view::set_count_label(std::string_view text) const {
  const auto caption = box_.find_child("info_text");
  if (!caption) return;
  caption->set_caption(text);
  // Comes after the new caption, whose text is measured here.
  if (const auto label = box_.find_child("info_lbl")) resize_info_lbl(*label, *caption);
}

void box_view::resize_info_lbl(widget& label, widget& text) const {
  // Nothing is resized unless all four are there. The buyer's badge has a "bg" too.
  const auto plate = label.find_child("bg");
  const auto anchor = label.find_child("lbl_tr");
  if (!plate || !anchor) return;
  const double margin = services_.device().is_tablet ? 10 : 5;
  const double text_width = services_.dialogs().calc_text_size(text.caption(), text).w;
  // A text 40 wide with margins of 5 gives 50, and a visible icon 20 wide makes it 70.
  double width = text_width + 2 * margin;
  if (const auto icon = label.find_visible_child("people_icon")) {
    icon->set_x(text.rect().x + text_width + margin);
    width += icon->rect().w;
  }
  plate->set_width(width);
  label.set_width(width);

  // Centres the resized label on its anchor. The anchor is a child and moves along with the label,
  // so it is moved back by the same amount and keeps its place on the screen for the next call.
  const screen_point shift = anchor->screen_rect().center() - label.screen_rect().center();
  label.move_by(shift);
  anchor->move_by(shift * -1);
}

}  // namespace brek
