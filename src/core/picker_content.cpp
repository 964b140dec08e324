/*
 * Builds the ordered item list of the storage picker. For a market sale the fullest stock comes
 * first; otherwise the scarcest does, after hidden items are removed.
 */
#include "core/picker_content.h"

#include <algorithm>

namespace brek {

std::optional<item_types> picker_content(const game_state& native, picker_mode mode, shed_kind shed) {
  auto items = mode == picker_mode::market_sale ? native.shed_items_in_stock(shed) : native.shed_items(shed);
  if (!items) return {};
  // Null entries must go first, since the sorting and filters below dereference each item.
  std::erase(*items, nullptr);
  const auto count = [&](const object_info* item) {
    return native.get_barn_items_count_by_type_id(item->type_id);
  };

  if (mode == picker_mode::market_sale) {
    std::ranges::stable_sort(*items, std::greater{}, count);
    return items;
  }

  // The boatman is sent for what is scarce, and tools come first.
  std::erase_if(*items, [](const object_info* item) { return item->hidden; });
  std::ranges::stable_sort(*items, std::less{}, count);
  if (shed == shed_kind::barn) {
    // An item that is both tool and material counts as a tool and stays. The partition is stable,
    // so tools and the rest each keep their order by count.
    const auto is_tool = [](const object_info* item) { return item->has_inventory_item_type("tool"); };
    std::erase_if(*items, [&](const object_info* item) {
      return !is_tool(item) && item->has_inventory_item_type("material");
    });
    std::ranges::stable_partition(*items, is_tool);
  }
  return items;
}

}  // namespace brek
