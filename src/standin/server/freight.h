#pragma once

#include "engine/locomotive.h"
#include "engine/random.h"
#include "standin/server/farm.h"

namespace brek::standin {

// What one train asks for and pays.
struct freight {
  locomotive_orders orders;
  locomotive_rewards rewards;
};

// `trip` goes into the slot ids, so that a late command cannot fill a box of the next train.
freight roll_freight(const farm& owner, int trip, random_source& random);
// From a list of wagons, each with its `item`, the `quantity` for one box and its number of `boxes`.
freight read_freight(const content& data, int trip, const data_node& wagons);

}  // namespace brek::standin
