#include "game/lesson_modules.h"

#include "tutorial/lessons/first_lessons.h"

namespace brek {

lesson_table make_lesson_table() {
  lesson_table table;
  table.add("brek_tutorial_stage_1", brek_tutorial_stage_1);
  table.add("brek_tutorial_stage_restore_bcd", brek_tutorial_stage_restore_bcd);
  table.add("brek_tutorial_stage_restore_barn", brek_tutorial_stage_restore_barn);
  table.add("brek_tutorial_stage_restore_silo", brek_tutorial_stage_restore_silo);
  return table;
}

}  // namespace brek
