#pragma once

#include <memory>
#include <string_view>

#include "engine/settings.h"

namespace brek {

class board_orders_hooks;
class boatman_hooks;
class dialog_hooks;
class dialog_window;
class loading_queue;
class train_hooks;
class tutorial_hooks;
class wagon_hooks;
struct field_object;

// Everything that an engine calls in the game layer; an error that leaves a call is the engine's to log.
class game_layer {
 public:
  // Freed after its tasks, dialogs and pending callbacks, which the engine drops unrun; before the services.
  virtual ~game_layer() = default;

  virtual const view_settings& view() const = 0;
  virtual fog_config fog_settings() const = 0;
  virtual graphics_workarounds override_graphics_workarounds() = 0;
  virtual void calc_resources_memory_limit(memory_limit_config& config) = 0;

  // Before every field load.
  virtual void build_loading_tasks(loading_queue& queue) = 0;
  // Once per frame, while a field is loaded.
  virtual void process_game_logic() = 0;

  virtual void reset_field() = 0;
  virtual void on_object_clicked(const field_object& object) = 0;
  virtual void on_object_added(const field_object& object) = 0;

  virtual wagon_hooks& wagon() = 0;
  virtual board_orders_hooks& board_orders() = 0;
  virtual boatman_hooks& npc_fisher() = 0;
  virtual train_hooks& train() = 0;
  virtual tutorial_hooks& tutorial() = 0;

  // Makes a dialog module for `window`; raises an error when it cannot be loaded.
  virtual std::unique_ptr<dialog_hooks> load_dialog(std::string_view file_name, dialog_window& window) = 0;
};

}  // namespace brek
