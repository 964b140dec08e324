#pragma once

#include "support/game_driver.h"

namespace brek::test {

// A new farm on which the lesson of this row is the next to start. The earlier quests are completed, and what
// their lessons sow, buy, make and move is on the books. No order has been filled and the boat has not been
// sent, so rows 19 and 28 are reached by playing from the row before, as row 27 is.
game_setup new_farm_at_row(int row);
// The new farm from which a player reaches this row soonest: that of the row, or that of the row before
// for rows 19 and 28, and of row 26 for row 27, which shares its quest.
game_setup start_at_row(int row);

}  // namespace brek::test
