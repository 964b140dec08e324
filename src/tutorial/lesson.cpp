/*
 * Finds a lesson's texts by name and replaces the default wordings with those from the string
 * table.
 */
#include "tutorial/lesson.h"

#include <stdexcept>

#include "core/text.h"

namespace brek {

const std::string& lesson_texts::operator[](std::string_view name) const {
  const auto entry = texts_.find(name);
  if (entry == texts_.end()) throw std::logic_error(concat("the lesson has no text ", name));
  return entry->second;
}

// With the prefix "tutorial_stage_feeding_cows", "*begin" is looked up as
// "*tutorial_stage_feeding_cows_begin", and the default is passed along. An empty prefix leaves
// the defaults untouched.
void lesson_texts::localize(string_table& strings, std::string_view prefix) {
  if (prefix.empty()) return;
  for (auto& [name, text] : texts_)
    text = strings.load("*" + replace_all(name, "*", concat(prefix, "_")), text);
}

}  // namespace brek
