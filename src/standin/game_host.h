#pragma once

#include <memory>

#include "engine/game_layer.h"
#include "standin/log_book.h"
#include "standin/parts.h"

namespace brek::standin {

// Holds the game layer for the parts that call into it.
class game_host : public part {
 public:
  explicit game_host(log_book& log) : log_(log) {}

  void set_game(std::unique_ptr<game_layer> game) { game_ = std::move(game); }

  // Calls an entry point, unless the game layer is starting up or gone. An error is logged.
  template <class Function>
  void call(Function&& function) {
    if (game_) log_.attempt([&] { function(*game_); });
  }

 private:
  log_book& log_;
  std::unique_ptr<game_layer> game_;
};

}  // namespace brek::standin
