#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/callback.h"
#include "engine/geometry.h"
#include "engine/time.h"

namespace brek {

inline constexpr int board_slot_count = 9;
inline constexpr int no_slot = -1;
inline constexpr int no_order = -1;

struct order_item {
  int type_id = 0;
  int count = 0;
};
using order_items = std::vector<order_item>;

struct order_rewards {
  int coins = 0;
  int exp = 0;
};

// The orders board. Every query answers for any slot and any id, with false, nothing or 0 for an unknown one.
class orders_board_service {
 public:
  virtual ~orders_board_service() = default;

  virtual bool have_orders() const = 0;
  virtual int get_orders_count() const = 0;
  // Negative for an empty slot.
  virtual int get_id_order_by_index(int slot) const = 0;

  virtual order_items get_order(int order_id) const = 0;
  virtual std::optional<order_rewards> get_order_rewards(int order_id) const = 0;
  // What an order for these goods would bring.
  virtual order_rewards get_order_rewards(const order_items& items) const = 0;
  virtual std::string get_order_name(int order_id) const = 0;
  virtual std::string get_order_customer_key(int order_id) const = 0;
  virtual bool is_order_exists(int order_id) const = 0;
  // Newly placed and not active yet.
  virtual bool is_order_pending(int order_id) const = 0;
  virtual bool is_order_started(int order_id) const = 0;
  // While its cancel timer runs, and after that until it is replaced.
  virtual bool is_order_cancelled(int order_id) const = 0;

  // The full length of a cancel timer, what is left of an order's, and the gold that ends it now.
  virtual seconds cancel_delay() const = 0;
  virtual seconds get_orders_cancel_process_end(int order_id) const = 0;
  virtual int get_accelerate_costs(int order_id) const = 0;
  // Each callback runs once the server accepts, on a later frame, after `update_dialog` has shown the change.
  virtual void cancel_order_by_order_id(int order_id, callback on_accepted) = 0;
  virtual void accelerate_cancel_order(int order_id, callback on_done) = 0;

  virtual void start_order_by_order_id(int order_id) = 0;
  // Until the next order may be sent.
  virtual milliseconds get_orders_send_process_end() const = 0;
  // Until the order that was sent has been delivered.
  virtual milliseconds get_orders_process_end() const = 0;
  virtual std::string get_orders_process_end_string() const = 0;
  // A delivered order waits in the wagon.
  virtual bool is_order_ready() const = 0;
  virtual bool is_order_bonuses_collected() const = 0;
  // The rewards drop from `point`.
  virtual void collect_completed_order_from_wagon(screen_point point) = 0;

  // In tutorial mode a delivery is ready by the time the wagon is back.
  virtual void set_in_tutor(bool in_tutor) = 0;
};

// What the engine tells the board's dialog, open or not, on a frame after the change's `update_dialog`.
class board_orders_hooks {
 public:
  virtual ~board_orders_hooks() = default;

  // The slot has received a new order.
  virtual void on_update_orders_complete(int slot) = 0;
  virtual void on_complete_order_complete() = 0;
};

// What the engine calls on the delivery wagon. The first three create the wagon when there is none.
class wagon_hooks {
 public:
  virtual ~wagon_hooks() = default;

  // Puts it at its station at once.
  virtual void show_wagon() = 0;
  virtual void update_ready_icon() = 0;
  virtual void force_hide_ready_icon() = 0;
  virtual std::optional<world_position> get_camera_position() const = 0;
};

}  // namespace brek
