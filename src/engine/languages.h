#pragma once

#include <string>
#include <vector>

#include "engine/widget.h"

namespace brek {

// Parameters of the picker `ui_languages_dlg`.
struct languages_params {
  int current_lang = 1;                    // Its place among the codes, counted from 1.
  std::vector<std::string> localizations;  // Language codes, such as "en".
  ref<widget> prev_dialog;                 // Shown again when the picker closes.
};

class language_preferences {
 public:
  virtual ~language_preferences() = default;

  // The index counts from 1, in the list that the picker was given.
  virtual void save_language_to_preferences(int index) = 0;
  // Switches the string table to the saved language.
  virtual void reload_language() = 0;
};

}  // namespace brek
