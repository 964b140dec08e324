#pragma once

#include "core/script_dialog.h"
#include "engine/languages.h"

namespace brek {

// Lists the engine's languages; touching another one switches to it.
class ui_languages_dlg : public script_dialog, public dialog_params<languages_params> {
 public:
  explicit ui_languages_dlg(dialog_context context);

  void on_init_dialog() override { load_layout("ui_select_language_dlg"); }

 private:
  ref<widget> create_row(list_view& table, int index, rectangle rect);
  void save_language(int number, const ref<widget>& row);
  void close_action();
};

}  // namespace brek
