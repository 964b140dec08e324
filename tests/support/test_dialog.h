/*
 * Opens a Dialog in a window of the running game: the script is built around the window, handed to
 * it and then shown modally.
 */
#pragma once

#include "core/script_dialog.h"
#include "standin/windows/engine_dialogs.h"
#include "support/game_driver.h"

namespace brek::test {

// Opens a dialog module that only a test defines.
template <class Dialog, class... Arguments>
Dialog& open_test_dialog(game_driver& game, ui_utils& ui, Arguments&&... arguments) {
  auto& window = game.get<standin::engine_dialogs>().create_window();
  auto script = std::make_unique<Dialog>(dialog_context{ui, window}, std::forward<Arguments>(arguments)...);
  // Taken before the move, which leaves script empty. The window then owns the dialog, so the
  // reference lasts no longer than that.
  Dialog& opened = *script;
  window.set_script(std::move(script));
  window.do_modal();
  return opened;
}

}  // namespace brek::test
