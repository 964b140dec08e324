/*
 * Serves texts and object types in one chosen language. The constructor copies the type infos into
 * `types_` and then has `set_language` fill in the names. A later switch rewrites these copies in
 * place, so pointers handed out before stay valid and show the new names.
 */
#include "standin/resources/localization.h"

namespace brek::standin {

localization::localization(const content& data, language chosen) : content_(data) {
  for (const auto& [name, type] : data.types()) types_.emplace(type.info.type_id, type.info);
  set_language(chosen);
}

void localization::set_language(language chosen) {
  language_ = chosen;
  for (auto& [id, info] : types_)
    info.product_name = info.description = content_.find_type(id)->name.in(chosen);
}

std::string localization::load(std::string_view key, std::string_view fallback) {
  const auto entry = content_.strings().find(key);
  const bool known = entry != content_.strings().end();
  if (known && !entry->second.in(language_).empty()) return entry->second.in(language_);
  // A known key with no text in this language is noted just when there is no fallback either; an
  // unknown key is noted in both cases.
  if (!known || fallback.empty()) missing_keys_.emplace(key);
  return std::string(fallback);
}

// Goes on by id, so that the caller gets the translated copy and not the info held by `content_`.
const object_info* localization::get_object_info_by_type_name(std::string_view type_name) const {
  const object_type* type = content_.find_type(type_name);
  return type ? get_object_info_by_type_id(type->info.type_id) : nullptr;
}

const object_info* localization::get_object_info_by_type_id(int type_id) const {
  const auto entry = types_.find(type_id);
  return entry == types_.end() ? nullptr : &entry->second;
}

bool localization::is_crop(int type_id) const {
  const object_info* info = get_object_info_by_type_id(type_id);
  return info && info->has_inventory_item_type("crop");
}

}  // namespace brek::standin
