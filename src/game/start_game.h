#pragma once

#include <memory>

#include "engine/game_layer.h"
#include "engine/services.h"

namespace brek {

// Runs the start-up. From then on the engine drives the game layer through the result.
std::unique_ptr<game_layer> start_game(services& services);

}  // namespace brek
