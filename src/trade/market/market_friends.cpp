/*
 * Looks up friends by ring position or id and fills the badge that shows a user's picture, name
 * and level. Names and levels come from the cached friends or the player's own profile, with
 * placeholders for anybody else. A picture without a usable address starts as the default one and
 * joins a waiting list, which is gone through again when a profile query completes.
 */
#include "trade/market/market_friends.h"

#include <algorithm>

#include "core/user_profiles.h"
#include "core/widget_part.h"
#include "engine/concat.h"
#include "engine/game_state.h"
#include "engine/networks.h"
#include "engine/strings.h"

namespace brek {

// Position 1 is index 0. The home position 0 would wrap round to a huge index, so callers must
// deal with it first.
const std::string& market_friends::id_at(int position) const {
  return cache_.friends_list().at(static_cast<std::size_t>(position - 1));
}

// The result is 1 or more, so it can't be mistaken for home_position. An absent id gives an empty
// result, which neighbours_in_ring takes as a farm outside the ring.
std::optional<int> market_friends::position_of(std::string_view user_id) const {
  const auto& ids = cache_.friends_list();
  const auto found = std::ranges::find(ids, user_id);
  if (found == ids.end()) return {};
  return static_cast<int>(found - ids.begin()) + 1;
}

// Each fallback runs only while the name is still empty. An unknown user already has the
// placeholder name by then, so these serve a known record or profile with a blank name.
friend_display_info market_friends::get_friend_info(const std::string& user_id) const {
  auto info = find_display_info(user_id);
  if (info.name.empty()) info.name = services_.native().player_farm_name();
  if (info.name.empty()) info.name = services_.strings().load("*BrekFriend", "Player");
  return info;
}

friend_display_info market_friends::find_display_info(const std::string& user_id) const {
  // A friend whose record says they are not in the game is treated as if there were no record.
  if (const auto* record = cache_.get_real_friend_info(user_id); record && record->is_in_game) {
    const auto& friends = services_.friends();
    const auto level = to_text(record->level);
    if (record->is_bot) return {friends.get_bot_name(user_id), level, {friends.get_bot_avatar(user_id)}};
    return {record->full_name, level, {record->avatar_url, false}};
  }
  const auto profile = services_.networks().get_user_profile();
  if (profile && user_id == services_.native().user_id())
    return {profile->full_name, to_text(services_.native().level()), {profile->avatar_url, false}};
  return {services_.strings().load("*BrekFriend", "Player"), "?", {std::string(default_avatar)}};
}

void market_friends::set_user_info(const std::string& user_id, widget& holder) {
  const auto badge = holder.find_child("user_info");
  if (!badge) return;
  // The child "bg" tells whether the content is loaded already, so a badge that is filled again is
  // reused and not built twice.
  if (!badge->find_child("bg")) {
    ui_.load_content("ui_market_user", *badge);
    badge->set_tag("user_info");
  }

  const auto info = get_friend_info(user_id);
  show_avatar(user_id, info.avatar, part(*badge, "user_photo"));
  ui_.set_caption("name_lbl", info.name, badge);
  ui_.set_caption("star_count", info.level, badge);
  ui_.show("important", services_.friends().friend_need_help(user_id), badge);
}

void market_friends::show_avatar(const std::string& user_id, const picture_source& avatar, widget& photo) {
  // A navigation button keeps its badge, which must not go on to show the friend before.
  std::erase_if(awaited_,
                [&photo](const awaited_avatar& awaited) { return awaited.photo == ref<widget>(photo); });
  // Only a remote picture can lack an address: a local one is shown at once, even if it is the
  // default.
  const bool lacks_address = !avatar.is_local && (avatar.image.empty() || avatar.image == default_avatar);
  if (!lacks_address) return photo.set_picture(avatar);

  photo.set_texture_name(default_avatar);
  // Ids that begin with a minus are not queried and keep the default picture set just above.
  if (user_id.starts_with('-')) return;
  // The badge is listed before the query is sent, so an answer finds it however soon it comes.
  awaited_.push_back({user_id, photo});
  // The engine keeps one action for all queries, so it serves every badge that waits.
  auto& friends = services_.friends();
  friends.set_action_on_query_users_complete(guard(*this, [this] { show_queried_avatars(); }));
  friends.query_users_by_id({user_id});
}

void market_friends::show_queried_avatars() {
  const auto& friends = services_.friends();
  // An entry leaves the list when its widget is gone or its user has become known, even one
  // without a picture, who keeps the default. A user still unknown stays listed for a later
  // answer.
  std::erase_if(awaited_, [&friends](const awaited_avatar& awaited) {
    if (!awaited.photo) return true;
    const auto user = friends.get_user_by_id(awaited.user_id);
    if (!user) return false;
    if (!user->avatar_url.empty()) awaited.photo->set_remote_texture(user->avatar_url);
    return true;
  });
}

}  // namespace brek
