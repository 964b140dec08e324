#pragma once

#include <functional>

#include "engine/devlog.h"
#include "engine/orders_board.h"
#include "engine/services.h"

namespace brek {

// Passes the engine's news on to the board dialog that was opened last.
class board_callbacks : public board_orders_hooks {
 public:
  explicit board_callbacks(services& services) : services_(services) {}

  void on_update_orders_complete(int slot) override { dispatch(show_new_order, slot); }
  void on_complete_order_complete() override { services_.devlog().print("a board order has been completed"); }

  std::function<void(int slot)> show_new_order;

 private:
  services& services_;
};

}  // namespace brek
