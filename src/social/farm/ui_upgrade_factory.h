#pragma once

#include "core/script_dialog.h"
#include "core/single_request.h"
#include "engine/building_levels.h"

namespace brek {

// A production building's level, and the offer to reach the next one for gold. Between two parses of the
// server's state it reckons the progress on by itself.
class ui_upgrade_factory : public script_dialog, public dialog_params<upgrade_factory_params> {
 public:
  explicit ui_upgrade_factory(dialog_context context);

  void on_init_dialog() override;
  void on_timer(milliseconds tick) override;
  void update_dialog() override;

 private:
  // Ends the dialog, and answers false, when the building is gone.
  bool fetch_factory();
  int level() const { return factory_.curr_level - 1; }

  void show_server_state();
  void show_reckoning(milliseconds time_left);
  void show_progress(milliseconds time_left, milliseconds total);
  void show_level_stars() const;
  void show_max_level_panels() const;
  void light_stars(const ref<widget>& parent, std::string_view prefix, std::string_view suffix,
                   int lit) const;

  list_view& cells() const;
  ref<widget> create_cell(list_view& spinboard, int index, rectangle rect);
  void grey_out(widget& cell) const;

  void on_donate_button_action();

  factory_record factory_;
  factory_info info_;
  int shown_level_ = 0;  // One ahead of the engine's once the reckoning has completed a level.
  milliseconds parse_time_;
  int cost_accelerate_ = 0;
  bool need_last_tick_ = false;  // The bar shows a reckoning, which has to go when production stops.
  single_request speed_up_;
};

}  // namespace brek
