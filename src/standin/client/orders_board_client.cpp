/*
 * Answers the game layer's questions about orders and sends its cancellations, speed-ups,
 * deliveries and collections over the link. sending_ and collecting_ are set before their requests
 * and cleared with the answer, and the status methods count them as if the server had already
 * agreed.
 */
#include "standin/client/orders_board_client.h"

#include <utility>

#include "engine/concat.h"
#include "standin/game_host.h"
#include "standin/scene/farm_view.h"

namespace brek::standin {

const board_order& orders_board_client::order(int id) const {
  // Static, so the returned reference stays valid after the call.
  static const board_order blank;
  const board_order* found = book_.find(id);
  return found ? *found : blank;
}

std::optional<order_rewards> orders_board_client::get_order_rewards(int id) const {
  // Without this check an unknown id would be priced as the blank order.
  if (!is_order_exists(id)) return {};
  return book_.rewards_for(order(id).goods);
}

std::string orders_board_client::get_orders_process_end_string() const {
  // Rounding up comes first: 64.2 seconds become 65 and read "1:05". Minutes do not turn into
  // hours, so 3700 seconds read "61:40".
  const whole_seconds left = rounded_up(book_.delivery_time_left());
  const auto secs = (left % 1min).count();
  return concat(left / 1min, secs < 10 ? ":0" : ":", secs);
}

void orders_board_client::cancel_order_by_order_id(int id, callback on_accepted) {
  link_.send("cancel_order", [this, id] { return book_.cancel(id); }, {std::move(on_accepted)},
             {.after_report = true});
}

void orders_board_client::accelerate_cancel_order(int id, callback on_done) {
  link_.send("accelerate_order", [this, id] { return book_.accelerate_cancel(id); }, {std::move(on_done)},
             {.after_report = true});
}

void orders_board_client::start_order_by_order_id(int id) {
  sending_ = id;
  // Clears the mark after success, refusal and loss alike; otherwise the order would go on
  // counting as started.
  const callback answered = [this] { sending_.reset(); };
  link_.send("start_order", [this, id] { return book_.start(id); }, {answered, answered}, {.lost = answered});
}

void orders_board_client::collect_completed_order_from_wagon(screen_point point) {
  collecting_ = true;
  game_.call([](game_layer& game) { game.wagon().force_hide_ready_icon(); });
  const auto collect = [this, point] {
    const auto rewards = book_.collect();
    // Drops float up only if the book gave rewards; without them the request is refused.
    if (rewards) view_.float_up(*rewards, point);
    return rewards.has_value();
  };
  const callback answered = [this] { collecting_ = false; };
  link_.send("collect_order", collect, {answered, answered}, {.lost = answered});
}

}  // namespace brek::standin
