#pragma once

#include <utility>
#include <vector>

#include "engine/ref.h"

namespace brek {

// Something that lives on the field from start-up on.
class tick_actor : public tracked {
 public:
  virtual void process() = 0;
  // The field is being reset.
  virtual void reset() {}
};

// Drives the actors, always in the order in which they were given.
class game_controller {
 public:
  explicit game_controller(std::vector<tick_actor*> actors) : actors_(std::move(actors)) {}

  void process_game_logic() const {
    for (tick_actor* actor : actors_) actor->process();
  }

  void reset_field() const {
    for (tick_actor* actor : actors_) actor->reset();
  }

 private:
  std::vector<tick_actor*> actors_;
};

}  // namespace brek
