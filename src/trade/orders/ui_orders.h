#pragma once

#include <optional>

#include "core/script_dialog.h"
#include "core/single_request.h"
#include "trade/orders/order_sheets.h"

namespace brek {

class board_callbacks;
class wagon_actor;

// The orders board: nine sheets, and a form from which the selected order is sent or cancelled.
class ui_orders : public script_dialog {
 public:
  ui_orders(dialog_context context, wagon_actor& wagon, board_callbacks& board_orders);

  void on_init_dialog() override;
  void on_timer(milliseconds tick) override;
  void update_dialog() override { refresh_dialog(); }

 private:
  // Drawing and selection, in ui_orders.cpp.
  void refresh_dialog();
  void update_form();
  void update_order_terms(bool orders_on_board);
  void show_form_parts(const form_facts& facts);
  void update_form_texts(const form_facts& facts);
  void update_order_image(const order_status& order);
  void select_order(int slot);
  bool set_selected(int slot, bool force);
  void fill_order_items(int slot);
  void on_close_button_action();

  // What changes the board, in ui_orders_actions.cpp.
  void on_send_order(int slot, bool check_last_crop);
  void not_enough_resources_message_box(int slot);
  void continue_send_order(int order_id);
  void on_cancel_btn_action(int slot);
  std::optional<std::string> cancel_refusal(int slot) const;
  void on_cancel_order(int slot);
  void on_cancel_order_complete();
  void cancel_order_process();
  void continue_cancel();
  void update_cancel_progress(int order_id);
  void on_donate_btn_action();
  void on_accelerate_cancel_order_complete();
  void show_new_order(int slot);

  bool in_board_lesson() const;
  int selected_order_id() const { return slots_.order_id(current_order_index_); }

  wagon_actor& wagon_;
  orders_board_service& board_;
  board_slots slots_;
  order_sheets sheets_;

  int current_order_index_ = no_slot;
  int current_order_id_ = no_order;  // What the selected slot held when it was selected.
  order_items current_order_;
  milliseconds last_tick_ = -1ms;

  // The slots whose cancellation and whose speed-up await the engine's answer.
  std::optional<int> hide_order_index_;
  std::optional<int> new_order_index_;
  // Set from the first sight of a running cancel timer until its end has been handled. It follows whichever
  // order is selected.
  bool following_cancel_ = false;
  single_request ending_cancel_;
};

}  // namespace brek
