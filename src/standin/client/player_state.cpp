/*
 * Answers barn and shed queries by joining the type table with the home farm's counts, which are
 * keyed by type name and not by id.
 */
#include "standin/client/player_state.h"

namespace brek::standin {

int player_state::get_barn_items_count_by_type_id(int type_id) const {
  const object_info* item = types_.get_object_info_by_type_id(type_id);
  return item ? home_.count(item->type_name) : 0;
}

std::optional<item_types> player_state::shed_items(shed_kind shed) const {
  if (shed == shed_kind::none) return {};
  item_types items;
  for (const auto& [id, item] : types_.types_by_id()) {
    if (item.shed_department == shed) items.push_back(&item);
  }
  return items;
}

std::optional<item_types> player_state::shed_items_in_stock(shed_kind shed) const {
  auto items = shed_items(shed);
  // Filters the list from shed_items, so a shed without stock gives an empty list, while
  // shed_kind::none still gives no list.
  if (items)
    std::erase_if(*items, [this](const object_info* item) { return home_.count(item->type_name) == 0; });
  return items;
}

}  // namespace brek::standin
