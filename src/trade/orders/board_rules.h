#pragma once

#include "engine/time.h"

namespace brek {

// What the board says of one slot's order. The defaults are those of an empty slot.
struct order_status {
  bool exists = false;
  bool cancelled = false;
  bool pending = false;
  bool started = false;
  bool levels_met = true;
  seconds cancel_time_left{};

  // A pending order counts as available.
  bool is_available() const { return exists && levels_met && !cancelled && !started; }
  bool is_cancel_running() const { return cancelled && cancel_time_left > 0s; }
  bool is_cancel_finished() const { return cancelled && cancel_time_left <= 0s; }
};

enum class sheet_state { no_order, cancel_finished, pending, available, unavailable };

sheet_state sheet_state_of(const order_status& order);

struct form_facts {
  bool selected = false;
  order_status order;
  bool orders_on_board = false;
  bool wagon_free = false;  // The last delivery is over and its rewards have been collected.
};

// Which parts of the order form are shown, and which buttons work.
struct form_state {
  bool buttons = false;
  bool can_cancel = false;
  bool can_send = false;
  bool goods = false;
  bool cancel_progress = false;
  bool guidance = false;

  friend bool operator==(const form_state&, const form_state&) = default;
};

form_state form_state_of(const form_facts& facts);

// Positions of the progress bar, in percent.
double cancel_bar_position(seconds cancel_delay, whole_seconds time_left);
double process_bar_position(seconds time_left);

}  // namespace brek
