#pragma once

#include <string>
#include <variant>

#include "engine/callback.h"

namespace brek {

// What both boxes on the layout "ui_shed_overfill" show.
struct building_box_content {
  std::string dlg_model;  // A picture.
  std::string dlg_title;
  std::string dlg_description;
};

using number_or_text = std::variant<int, std::string>;

// Parameters of `ui_comfirm_build`.
struct confirm_build_params {
  building_box_content content;
  number_or_text dlg_object_id;
  number_or_text dlg_price_coins;
};

// Parameters of `ui_shed_overfill`.
struct shed_overfill_params {
  building_box_content content;
  callback upgrade_button_callback;
};

}  // namespace brek
