#pragma once

#include <optional>

#include "engine/game_state.h"

namespace brek {

enum class picker_mode { market_sale, hunter_dlg };

// What the storage picker lists for a shed, in display order; none when the engine has no list.
std::optional<item_types> picker_content(const game_state& native, picker_mode mode, shed_kind shed);

}  // namespace brek
