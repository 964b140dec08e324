/*
 * Adds the farm's statistics and the language setting and gives each a way in: a tap on the house
 * opens the statistics, and a HUD button opens the picker.
 */
#include "standin/wiring/farm_card.h"

#include "standin/client/farm_figures.h"
#include "standin/client/language_setting.h"
#include "standin/hud/main_hud.h"
#include "standin/scene/field_input.h"
#include "standin/windows/engine_dialogs.h"

namespace brek::standin {

void add_farm_card(const assembly& with) {
  auto& dialogs = with.get<engine_dialogs>();
  with.parts.add<farm_figures, farm_statistics>(with.host, with.get<field_mirror>());
  with.get<field_input>().set_object_action(
      "big_family_house", [&dialogs](const field_object&) { dialogs.open("ui_statistics"); });

  const auto& languages = with.parts.add<language_setting, language_preferences>(
      *with.device.preferences, with.get<localization>(), with.log);
  // The picker's parameters are asked for at each press, not once while the button is added.
  with.get<main_hud>().add_button("button_language", "language_icon", [&dialogs, &languages] {
    dialogs.open("ui_languages_dlg", languages.picker_params());
  });
}

}  // namespace brek::standin
