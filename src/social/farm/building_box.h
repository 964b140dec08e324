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

  // The storage-full box logs a widget that its layout lacks; the confirmation passes over it silently.
  enum class missing_widget { logged, skipped };

  void show_content(const building_box_content& content, missing_widget missing) {
    dialog_.load_content("ui_shed_overfill");
    set(prop::texture_name, "barn_image", content.dlg_model, missing);
    set(prop::caption, "title_label", content.dlg_title, missing);
    set(prop::caption, "description_label", content.dlg_description, missing);
  }

  void set(widget_property<std::string> property, std::string_view tag, const std::string& value,
           missing_widget missing) {
    if (missing == missing_widget::logged) return ui_.set_prop(tag, property, value, dialog_);
    if (const auto found = ui_.find_el(tag, dialog_)) property.set(*found, value);
  }
};

}  // namespace brek
