#include "social/friends/neighbour_roster.h"

#include <algorithm>
#include <limits>

#include "engine/neighbours.h"

namespace brek {

slot_count neighbour_roster::get_slot_count() {
  update_buddies();
  const int neighbours = static_cast<int>(buddies_.size());
  // A huge figure must not wrap round: the list counts one cell more than all the slots.
  const int most = std::numeric_limits<int>::max() - 1 - neighbours;
  const int free = std::clamp(engine_.friends_manager().max_neighbors(), 0, most);
  return {free, free + neighbours};
}

std::optional<user_record> neighbour_roster::get_user_info(std::string_view user_id) const {
  if (user_id.starts_with('-')) return engine_.friends().find_friend(user_id);
  return engine_.friends().get_user_by_id(user_id);
}

void neighbour_roster::update_buddies() {
  cache_friends();
  buddies_.clear();
  for (const auto& id : friends_list()) {
    if (get_real_friend_info(id)->is_neighbor) buddies_.push_back(id);
  }
}

}  // namespace brek
