#pragma once

#include "core/ui_barn_silo_tabwidget.h"
#include "field/boatman/hunter_dialog.h"

namespace brek {

// Where the player chooses the item that the hired boatman is to search for.
class ui_hunter_search : public hunter_dialog {
 public:
  ui_hunter_search(dialog_context context, boatman_actor& npc_fisher);

  void on_init_dialog() override;
  void update_dialog() override { picker_.update_visual(); }
  void on_timer(milliseconds tick) override;

 private:
  void select_item(const object_info& item);
  void hide_target();
  void show_hire_time();
  void search();

  ui_barn_silo_tabwidget picker_;
  std::optional<int> item_id_;
};

}  // namespace brek
