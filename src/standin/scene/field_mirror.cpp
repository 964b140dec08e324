/*
 * Builds the game layer's picture of the farm on view from the server's objects. Each sync
 * rebuilds both indexes, by id and by type, and compares them with the previous ids to find which
 * objects to announce. Showing another farm empties the indexes, so the next sync announces all of
 * its objects. An object being moved gets its position from the move tool here, while the farm's
 * own data stays unchanged.
 */
#include "standin/scene/field_mirror.h"

#include <algorithm>

namespace brek::standin {

void field_mirror::show(farm& loaded) {
  shown_ = &loaded;
  ready_ = true;
  // Ids belong to a farm, so a move left over from the last one must not shift an object of the
  // new one.
  moved_id_ = 0;
  sign_text_ = loaded.name;
  by_id_.clear();
  by_type_.clear();
}

void field_mirror::sync() {
  if (!ready_) return;
  // The old objects live on in this local until the end of the call, after which pointers and
  // spans handed out earlier are no longer valid.
  const auto before = std::exchange(by_id_, {});
  by_type_.clear();
  std::vector<field_object> added;
  for (const farm_object& each : shown_->objects) {
    const object_info* info = types_.get_object_info_by_type_id(each.type->info.type_id);
    const int made = static_cast<int>(each.made.size());
    const field_object object{.id = each.id,
                              .type = info->type_name,
                              .info = info,
                              .state = each.state,
                              .position = each.id == moved_id_ ? moved_to_ : each.position,
                              .crafting_items_count = static_cast<int>(each.queue.size()),
                              .crafted_items_count = made,
                              .crafted_items_visible_count = std::min(made, placeholder_count)};
    by_id_.emplace(object.id, object);
    by_type_[object.type].push_back(object);
    const auto known = before.find(object.id);
    // A known id with another info is announced again as if new. Objects that are gone simply drop
    // out, without a call.
    if (known == before.end() || known->second.info != info) added.push_back(object);
  }
  // Announced only after the loop, so the game layer finds both indexes complete when it asks
  // about other objects.
  for (const field_object& object : added)
    game_.call([&](game_layer& game) { game.on_object_added(object); });
}

void field_mirror::show_moved(int id, cell_position at) {
  moved_id_ = id;
  moved_to_ = at;
  sync();
}

void field_mirror::end_move() {
  // Zero stands for no move, so a second call does nothing. Otherwise the sync puts the object
  // back at the position the farm holds.
  if (std::exchange(moved_id_, 0) != 0) sync();
}

std::span<const field_object> field_mirror::get_objects_by_type_name(std::string_view type_name) const {
  const auto entry = by_type_.find(type_name);
  if (entry == by_type_.end()) return {};
  return entry->second;
}

const field_object* field_mirror::get_object_by_id(int id) const {
  const auto entry = by_id_.find(id);
  return entry == by_id_.end() ? nullptr : &entry->second;
}

int field_mirror::get_count_seed_growing(int crop_type_id) const {
  // Counts on the home farm even while another is on view, and goes by the product alone, not by
  // the object's state.
  return static_cast<int>(std::ranges::count_if(server_.home().objects, [&](const farm_object& each) {
    return each.product && each.product->info.type_id == crop_type_id;
  }));
}

}  // namespace brek::standin
