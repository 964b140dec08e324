/*
 * Creates the game's modules and hands them to each other. Members are initialised in the order of
 * declaration, so `ui` and `crossing` stand before the modules that take them, and `tutorial`
 * follows the three actors it is given. Moving a user above what it uses would pass on an object
 * that is not yet constructed.
 */
#pragma once

#include "core/ui_utils.h"
#include "engine/services.h"
#include "field/boatman/npc_fisher.h"
#include "field/level_crossing.h"
#include "field/railroad/train_logic.h"
#include "field/visitors/npc_logic.h"
#include "game/lesson_modules.h"
#include "social/farm/site_put_requests.h"
#include "trade/newspaper/visited_ads.h"
#include "trade/orders/board_callbacks.h"
#include "trade/orders/wagon_logic.h"
#include "tutorial/brek_tutorial.h"

namespace brek {

// The modules that live as long as the game, in the order in which they start.
struct actors {
  explicit actors(services& services) : ui(services), wagon(services), board_orders(services) {}

  ui_utils ui;
  wagon_actor wagon;
  board_callbacks board_orders;
  visited_ads selected_item_ids;
  site_put_requests site_puts;
  // The visitors and the train get the same crossing.
  level_crossing crossing;
  visitor_manager npc_logic{ui, crossing};
  boatman_actor npc_fisher{ui};
  train_actor train{ui.engine(), crossing};
  brek_tutorial tutorial{ui, {npc_logic, wagon, npc_fisher}, make_lesson_table()};
};

}  // namespace brek
