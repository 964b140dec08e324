#pragma once

#include <optional>
#include <string>

#include "engine/callback.h"
#include "engine/time.h"

namespace brek {

// Parameters of the friends hub `ui_add_friends`. An opener sets those that it has.
struct add_friends_params {
  std::string current_network;  // "facebook" while the player is signed in there.
  callback connect_to_facebook;
  callback connect_to_gamecenter;
  callback connect_to_google_service;
  callback connect_to_guest;
  std::optional<int> buddies_limit_increase_cost;
  std::optional<int> buddies_suggestion_cost;
  std::optional<whole_seconds> buddies_suggestion_timeout;
};

}  // namespace brek
