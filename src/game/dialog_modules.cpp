#include "game/dialog_modules.h"

#include "core/ui_message_box.h"
#include "game/actors.h"

namespace brek {

dialog_table make_dialog_table([[maybe_unused]] actors& game) {
  dialog_table table;
  add_dialog<ui_message_box>(table, "ui_message_box");
  return table;
}

}  // namespace brek
