#pragma once

#include <vector>

#include "core/missing_goods.h"
#include "engine/orders_board.h"
#include "trade/orders/board_rules.h"

namespace brek {

// The board by slot, `no_slot` included. It keeps nothing, since the board may change between two calls.
class board_slots {
 public:
  explicit board_slots(services& services) : services_(services), board_(services.board_orders()) {}

  int order_id(int slot) const { return board_.get_id_order_by_index(slot); }
  bool holds(int slot, int id) const { return id >= 0 && order_id(slot) == id && board_.is_order_exists(id); }
  order_status status(int slot) const;
  order_rewards rewards(int slot) const;
  std::vector<goods_count> wanted_goods(int slot) const;
  // The sheds hold all that the order wants.
  bool is_order_completed(int slot) const { return missing_goods(services_, wanted_goods(slot)).empty(); }

 private:
  bool is_order_available_by_level(int slot) const;

  services& services_;
  orders_board_service& board_;
};

}  // namespace brek
