#pragma once

#include <optional>

#include "core/script_dialog.h"
#include "engine/daily_gift.h"

namespace brek {

// The calendar of daily gifts. It only shows the gift and plays its drop.
class ui_daily_gift_dlg : public script_dialog, public dialog_params<daily_gift_params> {
 public:
  explicit ui_daily_gift_dlg(dialog_context context);

  void on_init_dialog() override;

 private:
  ref<widget> create_cell(list_view& calendar, int index, rectangle rect);
  void show_gift(const ref<widget>& cell, std::string_view type_name, std::optional<int> amount) const;
  void take_gift();
  void on_close_button_action();

  std::optional<int> current_reward_count_;  // What today's cell shows.
};

}  // namespace brek
