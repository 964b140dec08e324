#pragma once

#include <vector>

#include "core/missing_goods.h"
#include "core/ui_utils.h"

namespace brek {

// Whether giving `wanted` away takes the last units of a crop of which none is growing.
bool is_last_crop(services& services, const std::vector<goods_count>& wanted);

// Hides `opener` behind a warning that lists the crops which would be used up. Any answer shows it again;
// "Yes" then runs `on_yes`.
void last_crop_message_box(ui_utils& ui, dialog_window& opener, const std::vector<goods_count>& wanted,
                           callback on_yes);

}  // namespace brek
