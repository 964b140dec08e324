#pragma once

#include <optional>

#include "core/existing.h"
#include "core/ui_utils.h"
#include "trade/market/sale_item.h"
#include "trade/market/sum_button.h"

namespace brek {

// The sale dialog's picked item, with the steppers for its quantity and its total.
class sale_form {
 public:
  sale_form(ui_utils& ui, widget& dialog) : ui_(ui), dialog_(dialog) {}

  // Empties the form and greys its buttons.
  void reset();
  void pick(const object_info& item, int stock, double unit_price);
  void on_timer(milliseconds tick);

  const std::optional<sale_item>& item() const { return item_; }

 private:
  enum class field { quantity, price };

  struct stepper {
    std::string_view tag;
    field changes;
    int sign;
  };

  static constexpr stepper steppers[] = {{"quantity_plus_btn", field::quantity, +1},
                                         {"quantity_minus_btn", field::quantity, -1},
                                         {"price_plus_btn", field::price, +1},
                                         {"price_minus_btn", field::price, -1}};

  void press(const stepper& button);
  void release();
  void apply(int value);
  void show_item();
  void set_gray(std::string_view button_tag, bool gray);
  int value_of(field which) const;
  whole_range bounds_of(field which) const;
  bool is_at_bound(const stepper& button) const;
  // The buttons that change it work only once an item is picked.
  sale_item& picked() { return existing(item_, "the picked item"); }
  const sale_item& picked() const { return existing(item_, "the picked item"); }

  ui_utils& ui_;
  widget& dialog_;
  std::optional<sale_item> item_;
  std::optional<sum_button> held_;
  field held_field_ = field::quantity;
  bool untouched_ = true;
};

}  // namespace brek
