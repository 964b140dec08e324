#pragma once

#include <set>

#include "engine/friends.h"
#include "standin/client/server_link.h"
#include "standin/server/people.h"

namespace brek::standin {

// The player's friends, and the profiles that have been asked for with the request "query_users".
class friend_directory : public part, public friends_service {
 public:
  friend_directory(people& known, server_link& link) : people_(known), link_(link) {}

  std::vector<std::string> get_friends() const override;
  std::optional<friend_record> find_friend(std::string_view user_id) const override;
  bool friend_need_help(std::string_view user_id) const override;
  std::string get_bot_name(std::string_view user_id) const override;
  std::string get_bot_avatar(std::string_view user_id) const override;

  std::optional<user_record> get_user_by_id(std::string_view user_id) const override;
  void query_users_by_id(std::vector<std::string> user_ids) override;
  void set_action_on_query_users_complete(callback action) override {
    on_query_complete_ = std::move(action);
  }

  // For a profile that has come with another answer.
  void keep_profile(std::string_view user_id) { profiles_.emplace(user_id); }

 private:
  people& people_;
  server_link& link_;
  std::set<std::string, std::less<>> profiles_;
  callback on_query_complete_;
};

}  // namespace brek::standin
