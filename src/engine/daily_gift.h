#pragma once

#include <optional>
#include <string>

namespace brek {

// Parameters of `ui_daily_gift_dlg`. Crediting the gift is the engine's business.
struct daily_gift_params {
  int day_count_dlg = 0;  // Today's cell, from 0.
  std::string gift_dlg;   // A type name.
  std::optional<int> gift_count;
};

}  // namespace brek
