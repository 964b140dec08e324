#pragma once

#include "core/game_controller.h"
#include "core/reward_hold.h"
#include "core/single_request.h"
#include "core/ui_utils.h"
#include "engine/boatman.h"
#include "engine/commands.h"
#include "engine/interactive_object.h"
#include "engine/networks.h"
#include "field/boatman/boatman_rules.h"
#include "field/boatman/dialog_lock.h"

namespace brek {

// The boatman with his boat, at the berth of the player's own farm. The engine's service has his state; this
// shows it. The boat sails by the animations of the model "main", while the object keeps its place.
class boatman_actor : public tick_actor, public boatman_hooks {
 public:
  explicit boatman_actor(ui_utils& ui) : ui_(ui), services_(ui.engine()) {}

  void process() override;
  // A tap on the berth, or on the moored boat.
  void on_clicked();
  void show_dialog();
  // Does nothing while he is not on the field.
  void move_out();
  void destroy();

  // One of his commands at a time: his dialogs close on their buttons but may open again before the answer.
  bool is_booking() const { return booking_.under_way(); }
  void hire_command(int days, command_callbacks callbacks);
  void buy_command(int box_number, command_callbacks callbacks);
  void product_obtained_command(command_callbacks callbacks);
  // From the boat; the hold is released instead when he is not on the field.
  void drop_rewards(const reward_hold& rewards) const;

  // The lock that a lesson puts on his dialogs, which both reach through him.
  dialog_lock_keeper& dialog_locks() { return dialog_locks_; }
  const dialog_lock_keeper& dialog_locks() const { return dialog_locks_; }

  bool is_stay() const { return is_stay_; }
  bool is_moving_in() const { return is_moving_in_; }
  // Empty while he is not on the field.
  const ref<brek3d_interactive_object>& object() const { return object_; }

  std::optional<world_position> get_world_position() const override;
  std::optional<world_position> get_camera_position() const override { return position_of("bubble"); }
  std::optional<world_position> get_boat_camera_position() const override { return position_of("boat"); }

 private:
  void create_model();
  void attach_hidden(std::string_view model, std::string_view placeholder);
  std::optional<world_position> position_of(std::string_view placeholder) const;

  bool is_due_back() const;
  void move_in();
  void moor();
  void sail(std::string_view animation, callback on_arrival);
  void load_cargo();
  void hide_cargo();

  void show_state(fisher_state state);
  void show_bubble(std::string_view picture);
  void hide_effects();

  void on_moored_boat_clicked();
  void collect_delivery();
  void tell_where_he_is();

  ui_utils& ui_;
  services& services_;
  ref<brek3d_interactive_object> object_;
  network_id current_network_ = network_id::none;
  fisher_state cur_state_ = fisher_state::none;
  bool is_stay_ = false;
  bool is_moving_in_ = false;
  bool is_moving_out_ = false;
  single_request booking_;
  dialog_lock_keeper dialog_locks_;
};

// 0 without a boatman record.
inline int search_product_id(const boatman_service& boatman) {
  return boatman.boatman_info().value_or(boatman_record{}).search_product_id;
}

inline boatman_status status_of(const boatman_service& boatman) {
  return {.reward_ready = boatman.reward_ready(),
          .is_hired = boatman.is_hire(),
          .is_resting = boatman.time_to_free_search() > 0s,
          .has_chosen_item = search_product_id(boatman) > 0};
}

}  // namespace brek
