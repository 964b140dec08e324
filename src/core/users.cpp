/*
 * Copies the engine's friends into a map and two id lists, then fills user badges from that copy.
 * Both functions that fill a badge check the container, work out a name, level and picture, and
 * hand these to fill_badge. Lookups read what the last cache_friends call stored, so until the
 * first call no friend is known here.
 */
#include "core/users.h"

#include "core/user_profiles.h"
#include "engine/concat.h"
#include "engine/devlog.h"
#include "engine/game_state.h"
#include "engine/networks.h"

namespace brek {

// Replaces the whole copy, so a pointer from an earlier get_real_friend_info must not be used
// after this.
void users::cache_friends() {
  all_friends_.clear();
  friends_list_.clear();
  friends_not_in_game_.clear();
  for (const auto& id : services_.friends().get_friends()) {
    auto record = services_.friends().find_friend(id);
    if (!record) continue;
    // A neighbor who is not in the game enters neither list, but is still cached and can be found
    // by id.
    if (record->is_in_game) {
      friends_list_.push_back(id);
    } else if (!record->is_neighbor) {
      friends_not_in_game_.push_back(id);
    }
    // This moves the record away, so it has to follow the checks of its fields.
    all_friends_.emplace(id, std::move(*record));
  }
  services_.devlog().print(concat("friends in game: ", friends_list_.size()));
}

const friend_record* users::get_real_friend_info(std::string_view user_id) const {
  const auto entry = all_friends_.find(user_id);
  return entry == all_friends_.end() ? nullptr : &entry->second;
}

friend_display_info users::get_friend_info(std::string_view user_id) const {
  if (const auto* record = get_real_friend_info(user_id)) {
    const auto& friends = services_.friends();
    if (record->is_bot) return {friends.get_bot_name(user_id), "1", {friends.get_bot_avatar(user_id)}};
    return {get_user_name(services_, record, {}), to_text(record->level), avatar_at(record->avatar_url)};
  }
  const auto profile = services_.networks().get_user_profile();
  // The player's own entry comes from the network profile and the running game, and only when the
  // cache has no such id.
  if (profile && user_id == services_.native().user_id()) {
    return {profile->full_name, to_text(services_.native().level()), avatar_at(profile->avatar_url)};
  }
  services_.devlog().print(concat("friend with id = ", user_id, " doesn't found"));
  return {"unknown_user", "?", {"unknown_user"}};
}

void users::set_user_info(std::string_view user_id, const ref<widget>& container, bool load_json) const {
  if (!is_valid_container(container)) return;
  // This only logs: the badge is still filled, normally with the "unknown_user" entry.
  if (user_id == "invalid") services_.devlog().error("error: set_user_info: invalid user_id");

  const auto info = get_friend_info(user_id);
  fill_badge(container, load_json, info);
  // A cached friend of level 0 loses the star; an unknown user has "?" and keeps it.
  if (info.level == "0") ui_.show("star", false, container);
  if (const auto mark = container->find_child("important")) mark->set_visible(false);
}

void users::set_buddy_info(const user_record* buddy_info, const ref<widget>& container,
                           bool load_json) const {
  if (!is_valid_container(container) || !buddy_info) return;

  const auto profile = services_.friends().get_user_by_id(buddy_info->user_id);
  const auto& address =
      buddy_info->avatar_url.empty() && profile ? profile->avatar_url : buddy_info->avatar_url;
  const auto level =
      buddy_info->level != 0 ? to_text(buddy_info->level) : get_friend_info(buddy_info->user_id).level;
  fill_badge(container, load_json,
             {get_user_name(services_, buddy_info, profile), level, avatar_at(address)});
}

bool users::is_valid_container(const ref<widget>& container) const {
  if (!container) services_.devlog().error("[create_user_widget] error: widget_container invalid!!");
  return static_cast<bool>(container);
}

void users::fill_badge(const ref<widget>& container, bool load_json, const friend_display_info& info) const {
  if (load_json) ui_.load_content("ui_user", *container);
  const auto photo = container->find_child("user_photo");
  // The photo is required, while a missing label is only logged by set_caption.
  if (!photo) throw std::runtime_error("invalid json");
  photo->set_picture(info.avatar);
  ui_.set_caption("name_lbl", info.name, container);
  ui_.set_caption("star_count", info.level, container);
}

}  // namespace brek
