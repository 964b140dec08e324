#pragma once

#include "core/ui_utils.h"
#include "engine/dialogs.h"

namespace brek {

// Makes `touched` show an item's popup over `image` while it is held.
inline void show_popup_while_held(ui_utils& ui, const ref<widget>& touched, const ref<widget>& image,
                                  int item_id) {
  if (!touched || !image) return;
  touched->touch().press_action = [&ui, image, item_id] {
    ui.show_popup(*image, ui.engine().object_factory().get_object_info_by_type_id(item_id));
  };
  touched->touch().release_action = [&ui] { ui.engine().dialogs().hide_popup(); };
}

}  // namespace brek
