#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/users.h"

namespace brek {

// The market's cache of the friends who play, and its badge "ui_market_user".
class market_friends : public tracked {
 public:
  explicit market_friends(ui_utils& ui) : ui_(ui), services_(ui.engine()), cache_(ui) {}

  void cache_friends() { cache_.cache_friends(); }
  int count() const { return cache_.get_friends_count(); }
  // Positions count from 1.
  const std::string& id_at(int position) const;
  std::optional<int> position_of(std::string_view user_id) const;

  friend_display_info get_friend_info(const std::string& user_id) const;
  // Builds the badge into the child "user_info" of `holder`, and fills it.
  void set_user_info(const std::string& user_id, widget& holder);

 private:
  struct awaited_avatar {
    std::string user_id;
    ref<widget> photo;
  };

  friend_display_info find_display_info(const std::string& user_id) const;
  void show_avatar(const std::string& user_id, const picture_source& avatar, widget& photo);
  void show_queried_avatars();

  ui_utils& ui_;
  services& services_;
  users cache_;
  // The badges whose pictures wait for a profile query.
  std::vector<awaited_avatar> awaited_;
};

}  // namespace brek
