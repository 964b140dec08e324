#pragma once

#include "core/ui_utils.h"
#include "field/railroad/cargo_grid.h"

namespace brek {

// The platform dialog's panel for the selected box, with the fill button and the ask-friends button.
class offer_panel {
 public:
  offer_panel(ui_utils& ui, widget& panel, bool is_own_field);

  void show_nothing(int remaining_requests);
  void show_box(const cargo_box& box, int available, int remaining_requests);

  // Each lasts until the panel is next shown.
  void lock_fill_button() { ui_.activate("send_button", false, panel_); }
  void lock_help_button() { allow_help(false); }

 private:
  void show_goods(bool shown);
  void update_offer_help_button(bool is_regular, int remaining_requests);
  void allow_help(bool allowed);

  ui_utils& ui_;
  ref<widget> panel_;
  bool is_own_field_;
  double help_label_width_ = 0;
};

}  // namespace brek
