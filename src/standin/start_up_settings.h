#pragma once

#include <cstdint>

#include "engine/game_layer.h"
#include "engine/settings.h"
#include "standin/parts.h"

namespace brek::standin {

// What the game layer chose for the renderer and the resource budget, asked for once it has started, as a
// phone's engine asks before it sets up its back buffer, its fog and its caches. Nothing here draws with it.
class start_up_settings : public part {
 public:
  // The engine's own memory figures, which a row of the game layer's table may replace.
  static constexpr std::int64_t mebibyte = std::int64_t{1024} * 1024;
  static constexpr memory_limit_config engine_memory{64 * mebibyte, 512 * mebibyte, 128 * mebibyte};

  void ask(game_layer& game) {
    view = game.view();
    fog = game.fog_settings();
    workarounds = game.override_graphics_workarounds();
    memory = engine_memory;
    game.calc_resources_memory_limit(memory);
  }

  view_settings view;
  fog_config fog;
  graphics_workarounds workarounds;
  memory_limit_config memory;
};

}  // namespace brek::standin
