#pragma once

#include "core/script_dialog.h"
#include "engine/locomotive.h"
#include "field/railroad/train_logic.h"

namespace brek {

// The platform while the train is away: what the next one asks for, when it comes, and the price of having it
// now.
class ui_platform_arrival_dlg : public script_dialog, public dialog_params<platform_arrival_params> {
 public:
  ui_platform_arrival_dlg(dialog_context context, train_actor& train);

  void on_init_dialog() override;
  void on_timer(milliseconds tick) override;

 private:
  void show_orders(const locomotive_orders& orders);
  whole_seconds time_left() const;
  void show_countdown();
  void speed_up();

  train_actor& train_;
  seconds arrival_time_{};
  int price_ = 0;
};

}  // namespace brek
