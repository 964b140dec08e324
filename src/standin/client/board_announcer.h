#pragma once

#include <array>
#include <vector>

#include "engine/orders_board.h"
#include "standin/game_host.h"
#include "standin/scene/field_mirror.h"

namespace brek::standin {

// Tells the board's dialog of new orders and the wagon of deliveries. It does so a frame after the change,
// when the dialog has redrawn its sheets and the wagon has had its turn to appear.
class board_announcer : public part {
 public:
  board_announcer(const orders_board_service& board, const field_mirror& field, game_host& game);

  void update(milliseconds elapsed) override;
  // A wagon with rewards in it has been waiting at its station, so it does not drive in.
  void on_farm_shown();

 private:
  void announce();
  void look_for_news();

  const orders_board_service& board_;
  const field_mirror& field_;
  game_host& game_;

  std::array<int, board_slot_count> known_ids_{};
  bool known_ready_ = false;
  std::vector<int> renewed_slots_;
  bool newly_ready_ = false;
};

}  // namespace brek::standin
