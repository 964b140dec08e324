#pragma once

#include "standin/client/server_link.h"
#include "standin/resources/localization.h"
#include "standin/server/order_book.h"

namespace brek::standin {

class farm_view;
class game_host;

// Shows the order book to the game layer. A send and a collection count as done while they are under way.
// Like an engine, it tells the open dialogs that the board has changed before it answers a cancellation or a
// speed-up, so that the answer finds the dialog redrawn.
class orders_board_client : public part, public orders_board_service {
 public:
  orders_board_client(order_book& book, server_link& link, const localization& strings, farm_view& view,
                      game_host& game)
      : book_(book), link_(link), strings_(strings), view_(view), game_(game) {
    book.delivers_at_once = false;
  }

  bool have_orders() const override { return book_.count() > 0; }
  int get_orders_count() const override { return book_.count(); }
  int get_id_order_by_index(int slot) const override { return book_.id_in(slot); }

  order_items get_order(int id) const override { return order(id).goods; }
  std::optional<order_rewards> get_order_rewards(int id) const override;
  order_rewards get_order_rewards(const order_items& items) const override {
    return book_.rewards_for(items);
  }
  std::string get_order_name(int id) const override { return order(id).name.in(strings_.current_language()); }
  std::string get_order_customer_key(int id) const override { return order(id).customer; }
  bool is_order_exists(int id) const override { return book_.find(id) != nullptr; }
  bool is_order_pending(int id) const override { return book_.is_pending(id); }
  bool is_order_started(int id) const override { return sending_ == id || order(id).started; }
  bool is_order_cancelled(int id) const override { return order(id).cancel_end.has_value(); }

  seconds cancel_delay() const override { return book_.cancel_delay; }
  seconds get_orders_cancel_process_end(int id) const override { return book_.cancel_time_left(id); }
  int get_accelerate_costs(int id) const override {
    return server::speed_up_price(book_.cancel_time_left(id));
  }
  void cancel_order_by_order_id(int id, callback on_accepted) override;
  void accelerate_cancel_order(int id, callback on_done) override;

  void start_order_by_order_id(int id) override;
  milliseconds get_orders_send_process_end() const override { return book_.delivery_time_left(); }
  milliseconds get_orders_process_end() const override { return book_.delivery_time_left(); }
  std::string get_orders_process_end_string() const override;
  bool is_order_ready() const override { return book_.is_delivered() && !collecting_; }
  bool is_order_bonuses_collected() const override { return !book_.is_wagon_loaded() && !sending_; }
  void collect_completed_order_from_wagon(screen_point point) override;

  void set_in_tutor(bool in_tutor) override { book_.delivers_at_once = in_tutor; }

 private:
  // A blank order for an unknown id.
  const board_order& order(int id) const;

  order_book& book_;
  server_link& link_;
  const localization& strings_;
  farm_view& view_;
  game_host& game_;
  std::optional<int> sending_;
  bool collecting_ = false;
};

}  // namespace brek::standin
