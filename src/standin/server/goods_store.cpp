/*
 * Turns a comma-separated list of type ids into one settlement that adds each item and takes its
 * price in gold, or refuses the whole list.
 */
#include "standin/server/goods_store.h"

#include <sstream>

namespace brek::standin {

goods_store::goods_store(server& host) : server_(host) {
  host.handle_paid<brek_create_items_command>(std::bind_front(&goods_store::sell, this));
}

bool goods_store::sell(const brek_create_items_command& command) {
  reward_list changes;
  std::istringstream list(command.create_items_list);
  do {
    int type_id = 0;
    const object_type* type = list >> type_id ? server_.data().find_type(type_id) : nullptr;
    if (!type || type->info.shed_department == shed_kind::none) return false;
    changes.push_back({type->info.type_name, 1});
    changes.push_back({"gold", -type->info.price_in_gold});
  } while (list.get() == ',');
  // In "12,7" the reading of 7 reaches the end; in "12;7" the semicolon stops the loop before it,
  // and the list is refused.
  return list.eof() && server_.home().settle(changes);
}

}  // namespace brek::standin
