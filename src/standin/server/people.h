#pragma once

#include <vector>

#include "engine/friends.h"
#include "standin/server/server.h"

namespace brek::standin {

struct person : friend_record {
  bool is_friend = false;
  bool needs_help = false;
  std::string bot_avatar;
  std::string farm_name;  // Of one who plays.
};

// Every user that the server knows, the player included, from "people.json".
class people : public part {
 public:
  explicit people(server& host);

  void add(person added);
  const std::vector<person>& all() const { return all_; }
  person* find(std::string_view user_id);

 private:
  std::vector<person> all_;
  by_name<std::size_t> places_;
};

}  // namespace brek::standin
