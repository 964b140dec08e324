#pragma once

#include "core/script_dialog.h"
#include "engine/devlog.h"
#include "field/boatman/npc_fisher.h"

namespace brek {

// Base of the boatman's two dialogs, which a lesson can keep open with a `dialog_lock`. Each holds the lock,
// with the others that are open, until it ends, however it ends.
class hunter_dialog : public script_dialog {
 protected:
  hunter_dialog(dialog_context context, boatman_actor& npc_fisher)
      : script_dialog(context),
        npc_fisher_(npc_fisher),
        boatman_(services_.brek_boatman()),
        lock_(npc_fisher.dialog_locks().hold_for_dialog()) {
    bind_action("close_button", [this] { on_close_button_action(); });
  }

  void end_dialog() override { lock_.reset(); }

  void on_close_button_action() {
    if (npc_fisher_.dialog_locks().is_locked())
      return services_.devlog().print("can't close dialog during tutorial");
    dialog_.end_dialog();
  }

  // The player has done what a lesson may have been waiting for.
  void unlock_and_close() {
    npc_fisher_.dialog_locks().lift();
    on_close_button_action();
  }

  boatman_actor& npc_fisher_;
  boatman_service& boatman_;

 private:
  std::shared_ptr<dialog_lock> lock_;
};

}  // namespace brek
