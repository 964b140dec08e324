#pragma once

#include <set>
#include <string>

#include "engine/services.h"
#include "engine/widget.h"

namespace brek {

// The light friend cache, for a dialog that shows avatars only. It takes them from the profiles, so it gives
// the default avatar until `request_users_by_id` has brought one.
class person_helper {
 public:
  explicit person_helper(services& services) : services_(services) {}

  void cache_friends();
  picture_source get_friend_info(std::string_view user_id) const;

 private:
  services& services_;
  std::set<std::string, std::less<>> playing_bots_;
};

}  // namespace brek
