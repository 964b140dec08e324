/*
 * Keeps a copy of the buildings' levels and rebuilds it when the server's revision has changed.
 * Both public methods call parse_if_changed first, so the records and the parse time belong to the
 * same revision.
 */
#include "standin/client/level_mirror.h"

namespace brek::standin {

std::optional<factory_record> level_mirror::get_object_level_progress(int object_id) {
  parse_if_changed();
  const auto entry = records_.find(object_id);
  if (entry == records_.end()) return {};
  // A copy is filled in, so the description is looked up anew on each call and the stored record
  // stays without it.
  factory_record record = entry->second;
  // The name is not the server's, and follows the language.
  if (auto& info = record.object_info)
    info->description = types_.get_object_info_by_type_name(info->crafting_group)->description;
  return record;
}

milliseconds level_mirror::last_parse_time() {
  parse_if_changed();
  return parse_time_;
}

void level_mirror::parse_if_changed() {
  // exchange() stores the new revision and hands back the old one. At first there is none, which
  // equals no revision, so the first call always parses.
  if (std::exchange(parsed_revision_, server_.revision()) == server_.revision()) return;
  parse_time_ = clock_.tick_count_msec();
  records_.clear();
  for (const farm_object& object : server_.home().objects) records_.emplace(object.id, record_of(object));
}

factory_record level_mirror::record_of(const farm_object& object) {
  const object_type& type = *object.type;
  // A type without levels gets a record with no object_info, whereas an id not among the objects
  // gives no record at all.
  if (!upgrades_.has_levels(type)) return {};
  const std::size_t level = upgrades_.progress_of(object.id).level;
  // Levels count from 0 in the books and from 1 here: level 0 is shown as 1, with the times to
  // leave levels 0 and 1.
  return {.curr_level = static_cast<int>(level) + 1,
          .next_upgrade_level_timeout = upgrades_.time_to_next_level(object),
          .crafting_items_count = static_cast<int>(object.queue.size()),
          .object_info = factory_info{.icon_path = type.info.shop_image_path,
                                      .crafting_group = type.info.type_name,
                                      .next_level_time = upgrades_.time_to_leave(type, level),
                                      .produce_next_level_time = upgrades_.time_to_leave(type, level + 1)}};
}

}  // namespace brek::standin
