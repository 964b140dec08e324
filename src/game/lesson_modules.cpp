/*
 * Collects the tutorial's lessons into one table that pairs a name with the function that plays
 * it. `actors` builds the table while it constructs the tutorial and passes it straight in. The
 * functions come from the lesson headers included above, grouped by subject and not by stage
 * number, so a row's header can't be told from its number. Each name is spelled exactly like its
 * function.
 */
#include "game/lesson_modules.h"

#include "tutorial/lessons/boatman_lessons.h"
#include "tutorial/lessons/cow_lessons.h"
#include "tutorial/lessons/crop_lessons.h"
#include "tutorial/lessons/factory_lessons.h"
#include "tutorial/lessons/first_lessons.h"
#include "tutorial/lessons/friend_lessons.h"
#include "tutorial/lessons/guest_lessons.h"
#include "tutorial/lessons/moving_lesson.h"
#include "tutorial/lessons/order_lessons.h"
#include "tutorial/lessons/shopping_lessons.h"
#include "tutorial/lessons/sour_cream_lesson.h"
#include "tutorial/lessons/town_lessons.h"

namespace brek {

// Every call builds a new table and returns it by value. Adding a lesson takes two steps:
// including the header that declares its function, and adding a row here, since the header alone
// does not make the lesson available by name.
lesson_table make_lesson_table() {
  lesson_table table;
  table.add("brek_tutorial_stage_1", brek_tutorial_stage_1);
  table.add("brek_tutorial_stage_restore_bcd", brek_tutorial_stage_restore_bcd);
  table.add("brek_tutorial_stage_restore_barn", brek_tutorial_stage_restore_barn);
  table.add("brek_tutorial_stage_restore_silo", brek_tutorial_stage_restore_silo);
  table.add("brek_tutorial_stage_2", brek_tutorial_stage_2);
  table.add("brek_tutorial_stage_3", brek_tutorial_stage_3);
  // The numbers are not continuous: 7 follows 3, and 46 follows 17. They are parts of names and
  // not positions in the table.
  table.add("brek_tutorial_stage_7", brek_tutorial_stage_7);
  table.add("brek_tutorial_stage_8", brek_tutorial_stage_8);
  table.add("brek_tutorial_stage_9", brek_tutorial_stage_9);
  table.add("brek_tutorial_stage_10", brek_tutorial_stage_10);
  table.add("brek_tutorial_stage_11", brek_tutorial_stage_11);
  table.add("brek_tutorial_stage_12", brek_tutorial_stage_12);
  table.add("brek_tutorial_stage_13", brek_tutorial_stage_13);
  table.add("brek_tutorial_stage_14", brek_tutorial_stage_14);
  table.add("brek_tutorial_stage_15", brek_tutorial_stage_15);
  table.add("brek_tutorial_stage_16", brek_tutorial_stage_16);
  table.add("brek_tutorial_stage_17", brek_tutorial_stage_17);
  table.add("brek_tutorial_stage_46", brek_tutorial_stage_46);
  table.add("brek_tutorial_stage_47", brek_tutorial_stage_47);
  table.add("brek_tutorial_stage_53", brek_tutorial_stage_53);
  table.add("brek_tutorial_stage_56", brek_tutorial_stage_56);
  table.add("brek_tutorial_stage_65", brek_tutorial_stage_65);
  table.add("brek_tutorial_stage_66", brek_tutorial_stage_66);
  table.add("brek_tutorial_stage_67", brek_tutorial_stage_67);
  table.add("brek_tutorial_stage_68", brek_tutorial_stage_68);
  table.add("brek_tutorial_stage_100", brek_tutorial_stage_100);
  table.add("brek_tutorial_stage_101", brek_tutorial_stage_101);
  table.add("brek_tutorial_stage_102", brek_tutorial_stage_102);
  return table;
}

}  // namespace brek
