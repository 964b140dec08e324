/*
 * Compares the orders board with its last known state and tells the game layer of the differences.
 * look_for_news collects them in renewed_slots_ and newly_ready_, and announce empties both on the
 * next update, so each piece of news is told once.
 */
#include "standin/client/board_announcer.h"

#include <utility>

namespace brek::standin {

board_announcer::board_announcer(const orders_board_service& board, const field_mirror& field,
                                 game_host& game)
    : board_(board), field_(field), game_(game) {
  // What is on the board at the start is no news.
  look_for_news();
  renewed_slots_.clear();
  newly_ready_ = false;
}

void board_announcer::update(milliseconds) {
  announce();
  look_for_news();
}

void board_announcer::announce() {
  for (const int slot : std::exchange(renewed_slots_, {})) {
    game_.call([slot](game_layer& game) { game.board_orders().on_update_orders_complete(slot); });
  }
  if (!std::exchange(newly_ready_, false)) return;
  game_.call([](game_layer& game) { game.board_orders().on_complete_order_complete(); });
  if (field_.is_earth_ready() && field_.is_home()) {
    game_.call([](game_layer& game) { game.wagon().update_ready_icon(); });
  }
}

void board_announcer::look_for_news() {
  int slot = 0;
  for (int& known : known_ids_) {
    const int id = board_.get_id_order_by_index(slot);
    // An id that goes from 7 to 9 is news. A slot that falls to no_order is remembered but not
    // announced.
    if (std::exchange(known, id) != id && id != no_order) renewed_slots_.push_back(slot);
    ++slot;
  }
  const bool ready = board_.is_order_ready();
  // Only the step from not ready to ready counts.
  newly_ready_ = !std::exchange(known_ready_, ready) && ready;
}

void board_announcer::on_farm_shown() {
  if (field_.is_home() && board_.is_order_ready())
    game_.call([](game_layer& game) { game.wagon().show_wagon(); });
}

}  // namespace brek::standin
