#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/single_request.h"
#include "social/friends/neighbours_page.h"

namespace brek {

// The players who ask to become neighbours.
class requests_page : public neighbours_page {
 public:
  using neighbours_page::neighbours_page;

  void create_your_invitation_page(widget& container);
  void refresh();
  // Tells what has come of the request accepted last; for when the engine has read the friends anew.
  void success_invited_message();

 private:
  int count_cells();
  ref<widget> create_cell(list_view& list, int index, rectangle rect);
  void accept(const std::string& user_id);
  void skip(const std::string& user_id);
  void max_neighbors_message();

  ref<list_view> list_;
  std::vector<friend_record> requests_;  // Read once for each build of the list.
  std::optional<std::string> show_message_for_user_id_;
  std::map<std::string, single_request> answering_;  // By asker: an accept or a skip.
};

}  // namespace brek
