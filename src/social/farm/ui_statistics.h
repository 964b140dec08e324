#pragma once

#include <string>
#include <string_view>

#include "core/script_dialog.h"
#include "core/users.h"

namespace brek {

// The card of the farm on view: its name, its owner's level and today's figures.
class ui_statistics : public script_dialog {
 public:
  explicit ui_statistics(dialog_context context);

  void on_init_dialog() override;
  void update_dialog() override;

 private:
  void on_rename_button_action();
  // The owner of the farm on view is the player.
  bool is_own_farm() const;
  std::string get_farm_owner_name() const;
  std::string get_friend_name(std::string_view user_id) const;
  int get_owner_level() const;
  // None unless it is a friend who plays.
  const friend_record* cached_friend(std::string_view user_id) const;

  users friends_;
};

}  // namespace brek
