#pragma once

#include <map>

#include "core/existing.h"
#include "core/person_helper.h"
#include "core/script_dialog.h"
#include "field/railroad/offer_panel.h"
#include "field/railroad/platform_box.h"
#include "field/railroad/reward_slots.h"
#include "field/railroad/train_logic.h"

namespace brek {

// Where the train at the platform is loaded and sent, or a friend's train is helped with. It reads the train
// at opening and after its own actions; what happens elsewhere shows at the next opening.
class ui_platform_dlg : public script_dialog, public dialog_params<platform_params> {
 public:
  ui_platform_dlg(dialog_context context, train_actor& train);

  void on_init_dialog() override;
  void on_timer(milliseconds tick) override;

 private:
  // An action keeps the box as it was when the action began, whatever is selected later.
  struct selected_box {
    box_index index;
    cargo_box box;
  };

  void end_dialog() override;

  // Redraws nothing. An invalid record closes the dialog and answers false.
  bool update_data();
  void request_avatars();
  void create_boxes();
  void update_boxes();
  void update_box(box_index index);
  void update_offer_panel();
  void init_train_button();
  void send_train();
  whole_seconds time_left() const;
  void show_countdown();

  void on_send_button_action(const selected_box& target);
  void on_offer_send_button_pressed(const selected_box& target, int available);
  void on_offer_help_button_pressed(const selected_box& target);
  void show_closing(const selected_box& target);
  void show_help_request(box_index index);

  // `update_data` lets only a record with them in.
  const locomotive_rewards& train_rewards_of_record() const {
    return existing(record_.rewards, "the locomotive's rewards");
  }
  // Its buttons reach the dialog only when it is there.
  offer_panel& panel() { return existing(panel_, "the offer panel"); }

  train_actor& train_;
  person_helper persons_{services_};
  bool is_own_field_ = false;

  locomotive_record record_;
  help_records locomotive_help_data_;
  cargo_grid wagon_cargos_;
  whole_seconds departure_time_{};

  std::map<box_index, platform_box> boxes_;
  box_index current_box_indexes_;
  std::optional<offer_panel> panel_;
  std::vector<shown_reward> main_rewards_;
};

}  // namespace brek
