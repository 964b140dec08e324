/*
 * Answers questions about friends from the people the server knows, and holds back a full profile
 * until it has been asked for. query_users_by_id puts the ids into profiles_, and get_user_by_id
 * gives a record just for ids found there.
 */
#include "standin/client/friend_directory.h"

namespace brek::standin {

std::vector<std::string> friend_directory::get_friends() const {
  std::vector<std::string> ids;
  for (const person& each : people_.all()) {
    if (each.is_friend) ids.push_back(each.user_id);
  }
  return ids;
}

std::optional<friend_record> friend_directory::find_friend(std::string_view user_id) const {
  const person* found = people_.find(user_id);
  if (!found || !found->is_friend) return {};
  return *found;
}

bool friend_directory::friend_need_help(std::string_view user_id) const {
  const person* found = people_.find(user_id);
  return found && found->needs_help;
}

std::string friend_directory::get_bot_name(std::string_view user_id) const {
  const person* found = people_.find(user_id);
  return found && found->is_bot ? found->full_name : "";
}

std::string friend_directory::get_bot_avatar(std::string_view user_id) const {
  const person* found = people_.find(user_id);
  return found ? found->bot_avatar : "";
}

// Two conditions must hold: the person is known, and the id is in profiles_. An id that was
// queried but belongs to nobody known still gives nothing.
std::optional<user_record> friend_directory::get_user_by_id(std::string_view user_id) const {
  const person* found = people_.find(user_id);
  if (!found || !profiles_.contains(user_id)) return {};
  return *found;
}

// The action runs after a failed query too, so that nobody waits for it for ever.
void friend_directory::query_users_by_id(std::vector<std::string> user_ids) {
  // The action is read when the answer comes, so one set after the query was sent is the one that
  // runs.
  const callback complete = [this] { dispatch(on_query_complete_); };
  const auto fetch = [this, ids = std::move(user_ids)] {
    profiles_.insert(ids.begin(), ids.end());
    return true;
  };
  link_.send("query_users", fetch, {complete, complete});
}

}  // namespace brek::standin
