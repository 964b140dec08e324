#pragma once

#include "engine/devlog.h"
#include "engine/languages.h"
#include "standin/preference_store.h"
#include "standin/resources/localization.h"

namespace brek::standin {

// Keeps the texts in the language that the device has saved, which is English at first.
class language_setting : public part, public language_preferences {
 public:
  language_setting(preference_store& store, localization& strings, development_log& log);

  languages_params picker_params() const;
  void save_language_to_preferences(int index) override;
  void reload_language() override;

 private:
  preference_store& store_;
  localization& strings_;
  development_log& log_;
};

}  // namespace brek::standin
