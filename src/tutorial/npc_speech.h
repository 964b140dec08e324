#pragma once

#include <string>

#include "engine/controls.h"
#include "engine/dialog.h"
#include "engine/task.h"
#include "tutorial/pointer_arrow.h"
#include "tutorial/tutorial_npcs.h"

namespace brek {

struct npc_speech_params {
  std::string npc_type;
  std::string text;
  // The portrait when no NPC of that type is on the field.
  std::string npc_model;
  model_placement placement;
};

// The one speech dialog. A new text goes into the open one, and a tap does not close it.
class npc_speech {
 public:
  npc_speech(services& services, const tutorial_npcs& npcs, pointer_arrow& arrow)
      : services_(services), npcs_(npcs), arrow_(arrow) {}

  // Returns when the player has tapped the dialog, or something has closed it.
  task<> show_npc_dialog(npc_speech_params params);
  // Does not wait; none when the dialog cannot be made.
  ref<dialog_window> open_npc_dialog(const npc_speech_params& params, callback on_close = {});
  void close_npc_dialog(bool force = false);
  void set_visible(bool visible);

 private:
  services& services_;
  const tutorial_npcs& npcs_;
  pointer_arrow& arrow_;
  ref<dialog_window> npc_dialog_;
};

}  // namespace brek
