#pragma once

#include <optional>
#include <string>

#include "engine/rewards.h"
#include "engine/services.h"

namespace brek {

class visitor_visual;

// The first entry of each kind in an order's list.
struct visitor_order {
  std::optional<reward_item> wanted;  // Its quantity is negative.
  std::optional<reward_item> reward;
  std::optional<int> exp;
};

visitor_order read_order(const reward_list& list);

struct person_order_data {
  std::string person_model;
  std::string person_animation;
  std::string person_sex;
  std::string product_type_name;  // "unknown" for an item without a record.
  int product_count = 0;
  std::string product_count_text;  // The label of its shed; empty for none.
  int money_count = 0;
  std::string money_icon;
  std::string caption;
};

// Raises an error for an order that cannot be shown.
person_order_data describe_order(services& services, const visitor_visual& visitor, const reward_list& list);

}  // namespace brek
