#pragma once

#include "social/farm/building_box.h"

namespace brek {

// Says that a shed is full. What its main button does is up to the engine.
class ui_shed_overfill : public building_box, public dialog_params<shed_overfill_params> {
 public:
  explicit ui_shed_overfill(dialog_context context) : building_box(context) {
    bind_action("upgrade_button", [this] {
      dispatch(params.upgrade_button_callback);
      dialog_.end_dialog();
    });
  }

  void on_init_dialog() override { show_content(params.content, missing_widget::logged); }
};

}  // namespace brek
