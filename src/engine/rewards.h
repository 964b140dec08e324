#pragma once

#include <map>
#include <string>
#include <vector>

namespace brek {

// An item type, or "exp", "coins" or "gold". A negative quantity is a cost.
struct reward_item {
  std::string type_name;
  int min_quantity = 0;

  friend bool operator==(const reward_item&, const reward_item&) = default;
};

using reward_list = std::vector<reward_item>;
using simple_reward_map = std::map<std::string, int, std::less<>>;

}  // namespace brek
