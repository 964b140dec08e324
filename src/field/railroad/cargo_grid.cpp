/*
 * Turns the locomotive's orders and the friends' help records into the boxes that are shown, keyed
 * by wagon and place. For each slot the help record and the slot's own state together decide the
 * type of box. Slots beyond the places of a wagon get no box but are still counted, so that
 * completeness is judged on all of them.
 */
#include "field/railroad/cargo_grid.h"

#include <algorithm>

#include "core/text.h"
#include "engine/devlog.h"
#include "engine/game_state.h"

namespace brek {
namespace {

// An item that the catalogue does not know gets an empty path.
std::string picture_of(const object_info* item) { return item ? item->shop_image_path : ""; }

box_type type_of(slot_state state) {
  switch (state) {
    case slot_state::empty:
      return box_type::regular;
    case slot_state::filled_by_owner:
      return box_type::closed;
    case slot_state::filled_by_friend:
      return box_type::help_closed;
  }
  return box_type::unknown;
}

box_type type_of(const locomotive_slot& slot, const help_record* help, bool may_help) {
  // A help record goes before the slot's own state. A request that this player cannot fulfil looks
  // like a regular box, and any other help status leaves the decision to the slot.
  if (help && help->status == help_status::asked) return may_help ? box_type::help : box_type::regular;
  if (help && help->status == help_status::helped) return box_type::help_closed;
  return type_of(slot.state);
}

const help_record* find_help(const help_records& help, const std::string& slot_id) {
  const auto entry = help.find(slot_id);
  // The pointer leads into the map that was passed in, so it must not outlive it. Null means that
  // there is no record.
  return entry == help.end() ? nullptr : &entry->second;
}

}  // namespace

const cargo_box* cargo_grid::find(box_index index) const {
  const auto entry = boxes.find(index);
  return entry == boxes.end() ? nullptr : &entry->second;
}

bool cargo_grid::is_complete() const {
  // A slot without a box can still hold up the train: with all boxes filled and one hidden slot
  // empty, the result is false. A grid with no boxes and nothing hidden counts as complete.
  return hidden_unfilled == 0 &&
         std::ranges::all_of(boxes, [](const auto& entry) { return entry.second.is_filled(); });
}

std::vector<std::string> cargo_grid::get_helpers() const {
  std::vector<std::string> helper_ids;
  for (const auto& [index, box] : boxes) {
    // One entry per box, so a friend who filled two boxes is listed twice. Helpers of hidden slots
    // are not in the list.
    if (box.type == box_type::help_closed) helper_ids.push_back(box.helper_id);
  }
  return helper_ids;
}

help_records locomotive_help_data(const help_records& all) {
  help_records by_slot;
  for (const auto& [key, record] : all) {
    // Keys without the prefix are left out. The rest lose it, so that the result can be searched
    // by plain slot id, as find_help does.
    if (key.find(LOCOMOTIVE_HELP_PREFIX) != std::string::npos)
      by_slot[replace_all(key, LOCOMOTIVE_HELP_PREFIX, "")] = record;
  }
  return by_slot;
}

bool is_friend_capable_to_help(const object_info* item, int player_level) {
  // An item that is not known can be made by nobody; a level equal to the item's is enough.
  return item && item->create_level <= player_level;
}

cargo_grid process_orders(services& services, const locomotive_orders& orders, const help_records& help) {
  cargo_grid grid;
  for (const auto& [wagon, order] : orders) {
    // An order for a wagon out of range is logged and skipped, and the others are still processed.
    if (wagon < 1 || wagon > MAX_WAGON_COUNT) {
      services.devlog().error(concat("no wagon for order ", wagon));
      continue;
    }
    const object_info* item = services.object_factory().get_object_info_by_type_id(order.item_id);
    const bool may_help = is_friend_capable_to_help(item, services.native().level());
    for (int place = 1; const auto& slot : order.slots) {
      const help_record* record = find_help(help, slot.id);
      // The type is worked out before the place is checked, because the hidden slots are counted
      // by it too.
      const box_type type = type_of(slot, record, may_help);
      // However many slots a record has, a wagon has no more places than these to show them in.
      if (place > ITEMS_ON_ROW) {
        // Each comparison adds 1 or 0.
        grid.hidden_unfilled += !is_filled(type);
        grid.hidden_helped += type == box_type::help_closed;
        continue;
      }
      // The record's helper counts only once the help is given; until then the slot's own helper
      // id is used.
      const bool helped_by_record = record && record->status == help_status::helped;
      // Places count from 1 in each wagon and go up only here, so once the last place is taken all
      // further slots of the wagon are hidden.
      grid.boxes.emplace(box_index{wagon, place++},
                         cargo_box{.type = type,
                                   .slot_id = slot.id,
                                   .cargo_id = order.item_id,
                                   .picture = {picture_of(item)},
                                   .count = order.quantity,
                                   .rewards = order.rewards,
                                   .helper_id = helped_by_record ? record->helper_id : slot.helper_id});
    }
  }
  return grid;
}

std::vector<ordered_item> process_ordered_items(const object_catalogue& types,
                                                const locomotive_orders& orders) {
  std::vector<ordered_item> items;
  // Stops at the first wagon without an order: with orders for wagons 1, 2 and 4 the list has two
  // items.
  for (int wagon = 1; wagon <= MAX_WAGON_COUNT && orders.contains(wagon); ++wagon) {
    const int item_id = orders.at(wagon).item_id;
    items.push_back({item_id, picture_of(types.get_object_info_by_type_id(item_id))});
  }
  return items;
}

}  // namespace brek
