#pragma once

#include <array>
#include <optional>

#include "engine/orders_board.h"
#include "standin/server/server.h"

namespace brek::standin {

struct board_order {
  translated_text name;
  std::string customer;
  order_items goods;

  int id = no_order;
  milliseconds active_from{};
  std::optional<milliseconds> cancel_end;
  bool started = false;
};

// The player's orders board. It deals the orders of "orders_board.json" in turn, to one slot for each level.
// A farm's "orders_board_quest" keeps the board empty until that quest starts, and to one order until it
// ends.
class order_book : public part {
 public:
  explicit order_book(server& host);

  int id_in(int slot) const;
  const board_order* find(int id) const;
  int count() const;
  bool is_pending(int id) const;
  milliseconds cancel_time_left(int id) const;
  order_rewards rewards_for(const order_items& goods) const;

  // From the sending of an order until its rewards are collected.
  bool is_wagon_loaded() const { return delivery_.has_value(); }
  bool is_delivered() const { return delivery_ && delivery_->done; }
  milliseconds delivery_time_left() const;
  int deliveries_made() const { return deliveries_made_; }

  // Each checks the request and books it, or changes nothing.
  bool start(int id);
  bool cancel(int id);
  bool accelerate_cancel(int id);
  std::optional<reward_list> collect();

  // Gives the order a new id and pins it up in place of what the slot holds.
  void place(int slot, board_order order);

  void update(milliseconds elapsed) override;

  milliseconds cancel_delay{};
  bool delivers_at_once = false;

 private:
  struct delivery {
    int order_id;
    milliseconds due;
    order_rewards rewards;
    bool done = false;
  };

  std::optional<int> slot_of(int id) const;
  board_order* find_open(int id);
  std::optional<board_order>& at(int slot) { return slots_.at(static_cast<std::size_t>(slot)); }
  bool is_within_level(const board_order& order) const;
  void deal(int slot, milliseconds pending_time = {});
  void deal_first_order();
  void fill_empty_slots();
  void complete_delivery();

  server& server_;
  std::vector<board_order> catalogue_;
  std::size_t next_in_catalogue_ = 0;
  milliseconds delivery_time_{};
  milliseconds pending_time_{};
  std::optional<int> opening_quest_;

  std::array<std::optional<board_order>, board_slot_count> slots_;
  std::optional<delivery> delivery_;
  int deliveries_made_ = 0;
  int next_id_ = 1;
};

}  // namespace brek::standin
