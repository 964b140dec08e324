#pragma once

#include "support/follower.h"

namespace brek::test {

// A follower who also does what a text asks where there is no pointer: types the farm's name, chooses an item
// and a box at the boatman's, and closes a window that a lesson has left open.
follower reading_follower(game_driver& game);

// Lets that follower play from wherever the farm stands until the last lesson is over. Raises an error that
// names the row when it gets stuck.
void play_whole_tutorial(game_driver& game);

}  // namespace brek::test
