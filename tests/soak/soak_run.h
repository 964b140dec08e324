#pragma once

#include <set>
#include <string>

#include "soak/monkey.h"

namespace brek::test {

struct soak_coverage {
  std::set<std::string> dialogs;
  std::set<int> rows;
};

// Ten minutes of random input and faults, after which the game has to come to rest. The seed decides all of
// it.
class soak_run {
 public:
  soak_run(std::uint64_t seed, soak_coverage& coverage);

  // Raises an error that says what went wrong.
  void play();
  game_driver& game() { return game_; }

 private:
  game_setup choose_setup(std::uint64_t seed);
  void disturb_link();
  void cause_fault();
  void follow_for(seconds time);
  void observe();

  void finish_tutorial();
  void close_dialogs();
  void close_front_dialog();
  void tap_field();

  standin::seeded_random dice_;
  soak_coverage& coverage_;
  bool is_new_farm_ = false;
  game_driver game_;
  monkey monkey_{game_, dice_};
};

}  // namespace brek::test
