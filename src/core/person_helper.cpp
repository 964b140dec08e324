/*
 * Chooses the avatar to show for a user id. Bots in the game come first, then known users, then
 * the player's own profile, and the default picture is the last resort. Bots are recognised only
 * from the set that `cache_friends` fills, so that has to run first.
 */
#include "core/person_helper.h"

#include "core/user_profiles.h"
#include "engine/concat.h"
#include "engine/devlog.h"
#include "engine/game_state.h"
#include "engine/networks.h"

namespace brek {

void person_helper::cache_friends() {
  // Emptied first, so that friends who no longer qualify drop out.
  playing_bots_.clear();
  for (const auto& id : services_.friends().get_friends()) {
    const auto record = services_.friends().find_friend(id);
    if (record && record->is_in_game && record->is_bot) playing_bots_.insert(id);
  }
}

picture_source person_helper::get_friend_info(std::string_view user_id) const {
  if (playing_bots_.contains(user_id)) {
    auto avatar = services_.friends().get_bot_avatar(user_id);
    return {avatar.empty() ? std::string(default_avatar) : std::move(avatar)};
  }
  if (const auto user = services_.friends().get_user_by_id(user_id)) return avatar_at(user->avatar_url);
  if (user_id == services_.native().user_id()) {
    return avatar_at(services_.networks().get_user_profile().value_or(user_profile{}).avatar_url);
  }
  services_.devlog().print(concat("friend with id = ", user_id, " doesn't found"));
  return avatar_at("");
}

}  // namespace brek
