/*
 * Keeps a quantity and a total price consistent while either is changed. Both setters end in
 * set_price, which clamps the total to the bounds of the current quantity and derives the unit
 * price from it.
 */
#include "trade/market/sale_item.h"

#include <algorithm>
#include <limits>

#include "engine/whole_number.h"

namespace brek {
namespace {

constexpr int upper_limit = 10;
constexpr int init_over_limit_quantity = 8;
constexpr double price_mult = 3.6;
// Keeps the largest total, upper_limit units at the highest unit price, within an int.
constexpr int highest_unit_price = std::numeric_limits<int>::max() / upper_limit;

int start_quantity(int stock) {
  const int half = stock / 2;
  // A stock of 1 gives 1, 7 gives 3 and 19 gives 9, but 20 or more gives 8.
  return half >= upper_limit ? init_over_limit_quantity : std::max(half, 1);
}

}  // namespace

// Goods that are worth next to nothing go for one coin a unit.
sale_item::sale_item(int stock, double unit_price)
    : max_quantity_(std::min(stock, upper_limit)),
      one_element_max_price_(std::clamp(to_int(price_mult * unit_price), 1, highest_unit_price)),
      one_element_price_(unit_price) {
  set_quantity(start_quantity(stock));
}

void sale_item::set_quantity(int quantity) {
  // Refusing 0 also protects the division by the quantity in set_price.
  if (quantity < 1 || quantity > max_quantity_) return;
  quantity_ = quantity;
  set_price(is_price_changed_manually_ ? price_ : quantity * one_element_price_);
}

void sale_item::set_price_by_hand(int total) {
  is_price_changed_manually_ = true;
  set_price(total);
}

void sale_item::set_price(double total) {
  const int wanted = to_int(total);
  const whole_range bounds = price_bounds();
  price_ = std::clamp(wanted, bounds.min, bounds.max);
  // With a unit maximum of 7, a total of 30 set by hand for 5 units is cut to 28 at 4 units. The
  // total then follows the quantity again, at 7 a unit.
  if (price_ != wanted) is_price_changed_manually_ = false;
  one_element_price_ = static_cast<double>(price_) / quantity_;
}

}  // namespace brek
