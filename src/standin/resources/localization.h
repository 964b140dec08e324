#pragma once

#include <map>
#include <set>

#include "engine/strings.h"
#include "standin/parts.h"
#include "standin/resources/content.h"

namespace brek::standin {

// The string table and the object types, in the player's language.
class localization : public part, public string_table, public object_catalogue {
 public:
  localization(const content& data, language chosen);

  language current_language() const { return language_; }
  void set_language(language chosen);

  std::string load(std::string_view key, std::string_view fallback = {}) override;
  // The keys that were asked for in vain.
  const std::set<std::string, std::less<>>& missing_keys() const { return missing_keys_; }

  const object_info* get_object_info_by_type_name(std::string_view type_name) const override;
  const object_info* get_object_info_by_type_id(int type_id) const override;
  bool is_crop(int type_id) const override;
  const std::map<int, object_info>& types_by_id() const { return types_; }

 private:
  const content& content_;
  language language_ = language::english;
  std::map<int, object_info> types_;
  std::set<std::string, std::less<>> missing_keys_;
};

}  // namespace brek::standin
