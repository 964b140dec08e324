/*
 * Drives the controls for putting an item up for sale. pick creates the sale_item and arms the
 * four steppers; a press creates a sum_button, the timer draws values from it, and apply writes
 * them to the item and redraws. The item keeps quantity and total within bounds, and the form
 * reads both back after each change. Stepping needs a picked item, so reset disarms the steppers
 * along with dropping it.
 */
#include "trade/market/sale_form.h"

#include "core/widget_part.h"
#include "engine/concat.h"
#include "engine/object_info.h"

namespace brek {

void sale_form::reset() {
  item_.reset();
  // A button still held must be dropped with the item, or the next timer tick would try to step a
  // quantity or price that is gone.
  held_.reset();
  ui_.set_texture("sale_item", "", dialog_);
  ui_.set_caption("sale_item_count", "0x", dialog_);
  ui_.set_caption("coins_count", 0, dialog_);
  for (const stepper& button : steppers) {
    part(dialog_, button.tag).touch() = {};
    set_gray(button.tag, true);
  }
  set_gray("sale_btn", true);
}

void sale_form::pick(const object_info& item, int stock, double unit_price) {
  item_.emplace(stock, unit_price);
  untouched_ = true;
  ui_.set_texture("sale_item", item.shop_image_path, dialog_);
  for (const stepper& button : steppers) {
    // The captured reference stays valid because steppers is a static array.
    part(dialog_, button.tag).touch() = {.press_action = [this, &button] { press(button); },
                                         .release_action = [this] { release(); }};
  }
  set_gray("sale_btn", false);
  show_item();
}

void sale_form::on_timer(milliseconds tick) {
  if (!held_) return;
  // The first tick after a press steps at once; later ones yield nothing until more than 100ms
  // have passed since the last step.
  if (const auto value = held_->update_val(tick)) apply(*value);
}

// Right after a pick even a greyed price button steps, which keeps the total and marks it as set by hand.
void sale_form::press(const stepper& button) {
  // Quantity buttons are let through at a bound, where the step is clamped to the same number.
  if (button.changes == field::price && is_at_bound(button) && !untouched_) return;
  held_field_ = button.changes;
  // The bounds are copied once per press. That holds because a step changes only the held field,
  // and the price bounds depend on the quantity alone.
  held_.emplace(value_of(held_field_), bounds_of(held_field_), button.sign);
}

void sale_form::release() {
  // A quick tap can fall between two ticks.
  if (held_ && !held_->has_stepped()) apply(held_->step());
  held_.reset();
}

void sale_form::apply(int value) {
  held_field_ == field::quantity ? picked().set_quantity(value) : picked().set_price_by_hand(value);
  untouched_ = false;
  show_item();
}

void sale_form::show_item() {
  ui_.set_caption("sale_item_count", concat(value_of(field::quantity), "x"), dialog_);
  ui_.set_caption("coins_count", value_of(field::price), dialog_);
  // All four buttons are checked, since a new quantity also moves the total and its bounds.
  for (const stepper& button : steppers) set_gray(button.tag, is_at_bound(button));
}

void sale_form::set_gray(std::string_view button_tag, bool gray) {
  ui_.show("gray_image", gray, dialog_.find_child(button_tag));
}

int sale_form::value_of(field which) const {
  return which == field::quantity ? picked().quantity() : picked().price();
}

whole_range sale_form::bounds_of(field which) const {
  return which == field::quantity ? picked().quantity_bounds() : picked().price_bounds();
}

// With 5 units the lowest total is 5, so price_minus_btn is grey there. With a stock of 1 both
// quantity buttons are grey.
bool sale_form::is_at_bound(const stepper& button) const {
  const whole_range bounds = bounds_of(button.changes);
  return value_of(button.changes) == (button.sign > 0 ? bounds.max : bounds.min);
}

}  // namespace brek
