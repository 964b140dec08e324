#pragma once

#include <set>

namespace brek {

// The ids of the ads that the player has followed since the game started.
using visited_ads = std::set<int>;

}  // namespace brek
