#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/callback.h"

namespace brek {

// A user's profile on the social network. Ids that begin with "-" are bots or local users, who have none.
struct user_record {
  std::string user_id;
  std::string first_name;
  std::string last_name;
  std::string full_name;
  std::string avatar_url;
  int level = 0;  // 0 when it is unknown.
};

struct friend_record : user_record {
  bool is_bot = false;
  bool is_in_game = false;
  bool is_neighbor = false;
  unsigned flags = 0;
};

class friends_service {
 public:
  virtual ~friends_service() = default;

  virtual std::vector<std::string> get_friends() const = 0;
  virtual std::optional<friend_record> find_friend(std::string_view user_id) const = 0;
  virtual bool friend_need_help(std::string_view user_id) const = 0;
  virtual std::string get_bot_name(std::string_view user_id) const = 0;
  virtual std::string get_bot_avatar(std::string_view user_id) const = 0;

  // None until a query has brought the profile.
  virtual std::optional<user_record> get_user_by_id(std::string_view user_id) const = 0;
  virtual void query_users_by_id(std::vector<std::string> user_ids) = 0;
  // The one action that runs whenever a query completes.
  virtual void set_action_on_query_users_complete(callback action) = 0;
};

}  // namespace brek
