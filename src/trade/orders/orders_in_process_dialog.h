#pragma once

#include "core/script_dialog.h"
#include "trade/orders/board_slots.h"

namespace brek {

class wagon_actor;

// An older, read-only view of the orders board for the time while a sent order is processed.
class orders_in_process_dialog : public script_dialog {
 public:
  orders_in_process_dialog(dialog_context context, wagon_actor& wagon);

  void on_init_dialog() override;
  void on_timer(milliseconds tick) override;
  void update_dialog() override { draw_board(); }

 private:
  void draw_board();
  void show_base_view();
  void create_order_cell(int slot);
  void draw_sheets();
  void on_sheet_tapped(int slot, order_rewards rewards);
  void update_form(int order_id);
  void fill_order_items(order_rewards rewards);

  orders_board_service& board_;
  board_slots slots_;
  order_items current_order_;
  ref<widget> tapped_sheet_;
};

}  // namespace brek
