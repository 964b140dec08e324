/*
 * Assembles the game layer and passes the engine's calls on to the parts that handle them. `init_`
 * answers for the view, the graphics and the memory limit, `controller_` drives the game logic and
 * field resets, and `dialogs_` creates dialogs on request. The hooks return the actors themselves,
 * so the engine, the controller and the dialogs all work on the same objects.
 */
#include "game/start_game.h"

#include "core/essential_models.h"
#include "core/game_controller.h"
#include "core/init.h"
#include "core/preloader.h"
#include "engine/field.h"
#include "field/railroad/brek_railroad.h"
#include "game/actors.h"
#include "game/dialog_modules.h"

namespace brek {
namespace {

class brek_scripts final : public game_layer {
 public:
  explicit brek_scripts(services& services)
      : init_(services),
        actors_(services),
        dialogs_(make_dialog_table(actors_)),
        controller_(
            {&actors_.npc_logic, &actors_.wagon, &actors_.npc_fisher, &actors_.train, &actors_.tutorial}),
        preloader_(services, essential_models) {}

  const view_settings& view() const override { return init_.view(); }
  // The divisor is a floating-point number on purpose: 62 / 255.0 is about 0.243, while an integer
  // division would give 0.
  fog_config fog_settings() const override { return {{62 / 255.0, 168 / 255.0, 1, 1}, 0.4, 100}; }
  graphics_workarounds override_graphics_workarounds() override {
    return init_.override_graphics_workarounds();
  }
  void calc_resources_memory_limit(memory_limit_config& config) override {
    init_.calc_resources_memory_limit(config);
  }

  void build_loading_tasks(loading_queue& queue) override { preloader_.build_loading_tasks(queue); }
  void process_game_logic() override { controller_.process_game_logic(); }

  void reset_field() override { controller_.reset_field(); }
  // Only the berth is handled here; clicks on other objects are ignored.
  void on_object_clicked(const field_object& object) override {
    if (object.type == "berth") actors_.npc_fisher.on_clicked();
  }
  void on_object_added(const field_object& object) override {
    check_railroad(actors_.ui.engine().scene_objects(), object.type);
  }

  wagon_hooks& wagon() override { return actors_.wagon; }
  board_orders_hooks& board_orders() override { return actors_.board_orders; }
  boatman_hooks& npc_fisher() override { return actors_.npc_fisher; }
  train_hooks& train() override { return actors_.train; }
  tutorial_hooks& tutorial() override { return actors_.tutorial; }

  std::unique_ptr<dialog_hooks> load_dialog(std::string_view file_name, dialog_window& window) override {
    return dialogs_.load_script(file_name, {actors_.ui, window});
  }

 private:
  // The order matters: `dialogs_` and `controller_` are built from `actors_`, so it must be
  // constructed before them, and it is then destroyed after them.
  init init_;
  actors actors_;
  dialog_table dialogs_;
  game_controller controller_;
  preloader preloader_;
};

}  // namespace

std::unique_ptr<game_layer> start_game(services& services) {
  return std::make_unique<brek_scripts>(services);
}

}  // namespace brek
