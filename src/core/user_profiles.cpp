/*
 * Turns user records into the picture and name that a badge displays, and asks the friends service
 * for the profiles that it does not hold yet.
 */
#include "core/user_profiles.h"

#include "engine/strings.h"

namespace brek {

picture_source avatar_at(std::string_view address) {
  return {std::string(address.empty() ? default_avatar : address), address.empty()};
}

std::string get_user_name(services& services, const user_record* buddy_info,
                          const std::optional<user_record>& user_info) {
  if (buddy_info && !buddy_info->full_name.empty()) return buddy_info->full_name;
  return user_info ? user_info->first_name : services.strings().load("*BrekFriend", "Player");
}

void request_users_by_id(services& services, const std::vector<std::string>& user_ids,
                         callback finish_callback) {
  auto& friends = services.friends();
  std::vector<std::string> unknown;
  for (const auto& id : user_ids) {
    // Ids that begin with '-' are never asked for. A repeated unknown id is passed on as often as
    // it occurs.
    if (!id.starts_with('-') && !friends.get_user_by_id(id)) unknown.push_back(id);
  }
  if (unknown.empty()) return;
  // Registered before the query goes out, so that it is in place however soon the answer comes.
  if (finish_callback) friends.set_action_on_query_users_complete(std::move(finish_callback));
  friends.query_users_by_id(std::move(unknown));
}

}  // namespace brek
