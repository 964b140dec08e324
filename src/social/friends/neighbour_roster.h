#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/users.h"

namespace brek {

struct slot_count {
  int free = 0;
  int all = 0;
};

// The friend cache of the neighbours dialog, and the neighbours in it.
class neighbour_roster : public users {
 public:
  explicit neighbour_roster(ui_utils& ui) : users(ui), engine_(ui.engine()) {}

  // Reads all friends anew, so it is not for each cell of a list.
  slot_count get_slot_count();
  // As `get_slot_count` last found them.
  const std::vector<std::string>& buddies() const { return buddies_; }

  // A local user's friend record, or anyone else's social profile.
  std::optional<user_record> get_user_info(std::string_view user_id) const;

 private:
  void update_buddies();

  services& engine_;
  std::vector<std::string> buddies_;
};

}  // namespace brek
