#pragma once

#include <string>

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
  std::string get_farm_owner_name() const;
  int get_owner_level() const;
  // None unless the owner is a friend who plays.
  const friend_record* owner_record() const;

  users friends_;
};

}  // namespace brek
