#pragma once

#include "engine/concat.h"
#include "standin/scene/scene_stage.h"
#include "support/game_driver.h"

namespace brek::test {

// The newest object on the field with this name, NPC type or body model: "boatman", "sheriff", "wagon_1".
inline ref<standin::scene_object> find_actor(game_driver& game, std::string_view name) {
  const auto found = game.get<standin::scene_stage>().find_all(name);
  return found.empty() ? nullptr : found.back();
}

inline standin::scene_object& actor(game_driver& game, std::string_view name) {
  const auto found = find_actor(game, name);
  if (!found) throw std::runtime_error(concat("no ", name, " is on the field"));
  return *found;
}

// Brings its body into view and taps it.
inline void tap_actor(game_driver& game, std::string_view name) {
  game.tap_world(actor(game, name).body_position());
}

}  // namespace brek::test
