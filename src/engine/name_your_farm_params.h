#pragma once

#include "engine/callback.h"

namespace brek {

// Parameters of the dialog `ui_name_your_farm`.
struct name_your_farm_params {
  callback close_callback;  // Runs twice when the player closes the dialog.
  bool allow_close_empty = true;
};

}  // namespace brek
