#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/script_dialog.h"
#include "core/users.h"
#include "social/friends/friends_params.h"

namespace brek {

// Lists the network friends who do not play yet, and invites them.
class ui_invite_facebook : public script_dialog, public dialog_params<invite_facebook_params> {
 public:
  explicit ui_invite_facebook(dialog_context context);

  void on_init_dialog() override;
  void on_timer(milliseconds tick) override;

 private:
  // Answers how many are listed.
  int fill_friends();
  ref<widget> create_cell(list_view& list, int index, rectangle rect);
  void on_invite_friend_pressed(const std::string& user_id);

  users users_{ui_};
  std::vector<std::string> list_friends_;
  std::set<std::string> list_invited_;
  bool need_update_ = false;
};

}  // namespace brek
