/*
 * Answers questions about a slot by asking the board for the id of its order and then for that
 * id's data, afresh on each call.
 */
#include "trade/orders/board_slots.h"

#include <algorithm>

#include "engine/game_state.h"
#include "engine/object_info.h"

namespace brek {

order_status board_slots::status(int slot) const {
  const int id = order_id(slot);
  return {.exists = holds(slot, id),
          .cancelled = board_.is_order_cancelled(id),
          .pending = board_.is_order_pending(id),
          .started = board_.is_order_started(id),
          .levels_met = is_order_available_by_level(slot),
          .cancel_time_left = board_.get_orders_cancel_process_end(id)};
}

order_rewards board_slots::rewards(int slot) const {
  // A slot for which the board has no rewards gives default ones, so callers need no test.
  return board_.get_order_rewards(order_id(slot)).value_or(order_rewards{});
}

std::vector<goods_count> board_slots::wanted_goods(int slot) const {
  std::vector<goods_count> goods;
  for (const auto [type_id, count] : board_.get_order(order_id(slot))) goods.push_back({type_id, count});
  return goods;
}

bool board_slots::is_order_available_by_level(int slot) const {
  // One item of unknown type or of too high a level bars the whole order, while an order without
  // items passes.
  return std::ranges::all_of(board_.get_order(order_id(slot)), [this](order_item item) {
    const object_info* type = services_.object_factory().get_object_info_by_type_id(item.type_id);
    return type && type->required_level <= services_.native().level();
  });
}

}  // namespace brek
