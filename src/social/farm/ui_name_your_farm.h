#pragma once

#include "core/script_dialog.h"
#include "engine/controls.h"
#include "engine/name_your_farm_params.h"

namespace brek {

// An edit box for the farm's name, which goes to the server however the dialog ends.
class ui_name_your_farm : public script_dialog, public dialog_params<name_your_farm_params> {
 public:
  explicit ui_name_your_farm(dialog_context context);

  void on_init_dialog() override;

 private:
  void end_dialog() override;
  void place_above_keyboard();
  void start_editing();
  void close_if_allowed();
  std::string entered_name() const { return edit_ ? edit_->caption() : ""; }

  ref<edit_box> edit_;
  bool rename_scheduled_ = false;
};

}  // namespace brek
