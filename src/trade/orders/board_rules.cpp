/*
 * Turns the facts of an order into what the board shows: the state of its sheet, the form's parts
 * and buttons, and the bar positions, each computed from the arguments alone.
 */
#include "trade/orders/board_rules.h"

#include <algorithm>

namespace brek {

sheet_state sheet_state_of(const order_status& order) {
  if (!order.exists) return sheet_state::no_order;
  // Tested before the pending case, so a cancelled order whose wait is over does not count as an
  // order to show. One that still waits and is not pending falls through to unavailable.
  if (order.is_cancel_finished()) return sheet_state::cancel_finished;
  if (order.pending) return sheet_state::pending;
  return order.is_available() ? sheet_state::available : sheet_state::unavailable;
}

form_state form_state_of(const form_facts& facts) {
  const order_status& order = facts.order;
  const bool open = order.levels_met && !order.cancelled && !order.started && !order.pending;
  const bool goods = facts.selected && open && facts.orders_on_board;
  return {.buttons = facts.selected && !order.cancelled && facts.orders_on_board,
          .can_cancel = open,
          .can_send = open && facts.wagon_free,
          .goods = goods,
          .cancel_progress = order.is_cancel_running(),
          .guidance = facts.orders_on_board && !goods};
}

double cancel_bar_position(seconds cancel_delay, whole_seconds time_left) {
  constexpr double lowest = 1;
  if (cancel_delay <= 0s) return lowest;
  // With a delay of 200 s and 50 s left the bar stands at 75; at the start the 0 is raised to 1.
  return std::max((cancel_delay - time_left) / cancel_delay * 100, lowest);
}

double process_bar_position(seconds time_left) {
  constexpr seconds complete_delay = 30s;
  return (complete_delay - time_left) / complete_delay * 100 + 3;
}

}  // namespace brek
