#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/ui_utils.h"
#include "engine/friends.h"

namespace brek {

struct friend_display_info {
  std::string name;
  std::string level;  // "0" or "?" when it is unknown.
  picture_source avatar;

  friend bool operator==(const friend_display_info&, const friend_display_info&) = default;
};

// A dialog's cache of the player's friends, and the user badge "ui_user" that is filled from it.
class users {
 public:
  explicit users(ui_utils& ui) : ui_(ui), services_(ui.engine()) {}

  // The cache never refreshes by itself.
  void cache_friends();

  const friend_record* get_real_friend_info(std::string_view user_id) const;
  // Those who play the game, and those who may be invited, in the engine's order.
  const std::vector<std::string>& friends_list() const { return friends_list_; }
  const std::vector<std::string>& get_friends_not_in_game() const { return friends_not_in_game_; }
  int get_friends_count() const { return static_cast<int>(friends_list_.size()); }

  friend_display_info get_friend_info(std::string_view user_id) const;

  // Both fill the badge in `container`, which `load_json` builds first.
  void set_user_info(std::string_view user_id, const ref<widget>& container, bool load_json) const;
  void set_buddy_info(const user_record* buddy_info, const ref<widget>& container, bool load_json) const;

 private:
  bool is_valid_container(const ref<widget>& container) const;
  void fill_badge(const ref<widget>& container, bool load_json, const friend_display_info& info) const;

  ui_utils& ui_;
  services& services_;
  std::map<std::string, friend_record, std::less<>> all_friends_;
  std::vector<std::string> friends_list_;
  std::vector<std::string> friends_not_in_game_;
};

}  // namespace brek
