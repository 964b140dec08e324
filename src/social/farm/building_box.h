#pragma once

#include "core/script_dialog.h"
#include "engine/building_boxes.h"

namespace brek {

// Base of the two small boxes about a building: a picture, a title, a description and one main button.
class building_box : public script_dialog {
 protected:
  explicit building_box(dialog_context context) : script_dialog(context) {
    bind_action("close_button", [this] { dialog_.end_dialog(); });
  }

  void show_content(const building_box_content& content) {
    dialog_.load_content("ui_shed_overfill");
    ui_.set_texture("barn_image", content.dlg_model, dialog_);
    ui_.set_caption("title_label", content.dlg_title, dialog_);
    ui_.set_caption("description_label", content.dlg_description, dialog_);
  }
};

}  // namespace brek
