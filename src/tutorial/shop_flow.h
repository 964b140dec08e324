#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/hud.h"
#include "tutorial/tutorial.h"

namespace brek {

struct buy_objects_config {
  npc_handle npc;
  bool left = false;
  bool side = false;           // For the bubble that asks to open the shop.
  int need_objects_count = 1;  // The quest progress that ends the wait for a purchase.
  std::string pre_action_text;
  qvn_shop_category shop_category{};
  std::string object_type;
  // The type of the object on which the hole opens once the item is taken; the whole screen without one.
  std::optional<std::string> container_object;
  // The bubble's text once the item is marked; none for no bubble.
  std::function<std::optional<std::string>()> on_buy_text_generator;
  // Queues the drag to the item's place. `centre_camera` is true when the flow has just marked the item, and
  // the lesson may wait then; it is false when the player has let go of the item, and the lesson may not.
  std::function<task<>(screen_point item_point, bool centre_camera)> tap_and_put_animation;
  // Points the arrow at that place.
  std::function<void(pointer_arrow& arrow, screen_point item_point)> arrow_animation;
  std::function<bool()> is_not_complete_func;
  seconds move_to_field_delay = 0.7s;
};

// A `tap_and_put_animation` that drags the item to where `place` says at that moment. The flow has stopped
// the cursor before.
std::function<task<>(screen_point, bool)> drag_item_to(tutorial& ctx, std::function<screen_point()> place);

// The cells that an object of the type takes at `corner`; none for an unknown type.
cell_rect cells_taken_by(tutorial& ctx, std::string_view type_name, cell_position corner);

// Leads the player through the shop until enough has been bought. No function of `config` runs after that.
task<> do_buy_objects(tutorial& ctx, buy_objects_config config);

}  // namespace brek
