#pragma once

namespace brek {

struct whole_range {
  int min = 0;
  int max = 0;
};

// The quantity and the total price of the goods that are being put up for sale. The total follows the
// quantity until it is set by hand, and again once a quantity has pushed it out of its bounds.
class sale_item {
 public:
  // `stock` is 1 at least.
  sale_item(int stock, double unit_price);

  int quantity() const { return quantity_; }
  int price() const { return price_; }
  whole_range quantity_bounds() const { return {1, max_quantity_}; }
  whole_range price_bounds() const { return {quantity_, quantity_ * one_element_max_price_}; }

  // A quantity out of bounds is ignored.
  void set_quantity(int quantity);
  void set_price_by_hand(int total);

 private:
  void set_price(double total);

  int max_quantity_;
  int one_element_max_price_;
  double one_element_price_;
  int quantity_ = 0;
  int price_ = 0;
  bool is_price_changed_manually_ = false;
};

}  // namespace brek
