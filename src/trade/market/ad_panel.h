#pragma once

#include "core/ui_utils.h"

namespace brek {

enum class ad_state { free_ad_available, waiting, ordered, published };

// The newspaper panel "ui_market_advertising" of the two sale dialogs.
class ad_panel {
 public:
  // Builds the panel into the dialog's widget "advertising".
  ad_panel(ui_utils& ui, widget& container);

  widget& container() const { return container_; }
  void show_state(ad_state state, bool checked) const;
  bool is_checked() const { return ui_.get_prop("check", prop::visible, container_); }
  void set_ad_length(whole_seconds time) const {
    ui_.set_caption("time_lbl1", ui_.str_time(time), container_);
  }
  void set_time_left(whole_seconds time) const {
    ui_.set_caption("time_lbl2", ui_.str_time(time), container_);
  }

 private:
  void offer_button(std::string_view tag, bool offered) const;

  ui_utils& ui_;
  widget& container_;
};

}  // namespace brek
