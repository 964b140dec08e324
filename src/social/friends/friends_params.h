#pragma once

#include <optional>

#include "engine/time.h"

namespace brek {

enum class neighbours_tab { suggestions, requests, list };

// Parameters of `ui_invite_friends`. An absent cost keeps its default.
struct invite_friends_params {
  std::optional<int> buddies_limit_increase_cost;
  std::optional<int> buddies_suggestion_cost;
  std::optional<whole_seconds> buddies_suggestion_timeout;
  neighbours_tab active_tab = neighbours_tab::suggestions;
};

// Parameters of `ui_invite_facebook`.
struct invite_facebook_params {
  bool need_GC_friends = false;  // Invites through the secondary network.
};

}  // namespace brek
