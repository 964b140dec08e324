/*
 * Makes up a train's load, either rolled from goods that suit the farm or read from a data node.
 * Both ways go through add_wagon, which numbers the wagon, prices its order and adds to the
 * rewards of the full train.
 */
#include "standin/server/freight.h"

#include <algorithm>

#include "engine/concat.h"

namespace brek::standin {
namespace {

constexpr std::size_t wagon_count = 3;
constexpr int most_boxes = 4;

void add_wagon(freight& train, int trip, const object_info& item, int quantity, int boxes) {
  // Wagons count from 1 in the order they are added, so the first gets 1 from an empty train.
  const int wagon = static_cast<int>(train.orders.size()) + 1;
  const int value = quantity * item.price_in_coins;
  // Three units at 10 coins give a value of 30: each box earns 2 + 30 / 6 = 7 experience and 45
  // coins. With two such boxes the train's own rewards grow by 14 experience, 30 coins and 2
  // rating.
  locomotive_order order{item.type_id, quantity, {.exp = 2 + value / 6, .coins = value * 3 / 2}};
  // Box 2 of wagon 1 on trip 12 is named "12_12". Wagon and place have one digit each, so names
  // within a trip do not collide.
  for (int place = 1; place <= boxes; ++place) order.slots.push_back({concat(trip, "_", wagon, place)});

  train.rewards.exp += boxes * order.rewards.exp;
  train.rewards.coins += boxes * value / 2;
  train.rewards.rating += boxes;
  // The order is moved away here, so the sums above have to read its rewards first.
  train.orders.emplace(wagon, std::move(order));
}

std::vector<const object_info*> goods_made_at(const farm& owner) {
  std::vector<const object_info*> goods;
  for (const auto& [name, type] : owner.data.types()) {
    const object_info& item = type.info;
    const bool is_bought = item.has_inventory_item_type("tool") || item.has_inventory_item_type("material");
    if (item.shed_department != shed_kind::none && !item.hidden && !is_bought &&
        item.create_level <= owner.level) {
      goods.push_back(&item);
    }
  }
  return goods;
}

}  // namespace

freight roll_freight(const farm& owner, int trip, random_source& random) {
  freight train;
  auto goods = goods_made_at(owner);
  // A farm with fewer than three suitable goods gets a shorter train, and one with none an empty
  // train.
  while (!goods.empty() && train.orders.size() < wagon_count) {
    const object_info* item = random.pick(goods);
    // Each item is picked once at most, so no two wagons ask for the same goods.
    std::erase(goods, item);
    // The dearer the goods, the fewer go into a box.
    const int quantity = std::clamp(30 / std::max(item->price_in_coins, 1), 1, 5);
    // A price of 10 gives 3 units, a price of 2 is capped at 5, and a price of 40 is raised from 0
    // to 1. A price of 0 is treated as 1, which avoids a division by zero.
    add_wagon(train, trip, *item, quantity, random.between(2, most_boxes));
  }
  return train;
}

freight read_freight(const content& data, int trip, const data_node& wagons) {
  if (wagons.items().size() > wagon_count) wagons.fail("expected three wagons at most");
  freight train;
  for (const auto& wagon : wagons.items()) {
    add_wagon(train, trip, data.type_named_by(wagon["item"]).info, wagon["quantity"].integer_in(1, 100),
              wagon["boxes"].integer_in(1, most_boxes));
  }
  return train;
}

}  // namespace brek::standin
