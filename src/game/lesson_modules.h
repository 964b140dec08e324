/*
 * Declares the builder of the table of tutorial lessons.
 */
#pragma once

#include "tutorial/lesson.h"

namespace brek {

lesson_table make_lesson_table();

}  // namespace brek
