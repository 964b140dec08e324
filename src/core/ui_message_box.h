#pragma once

#include <optional>

#include "core/dialog_params.h"
#include "core/message_box_buttons.h"
#include "core/script_dialog.h"

namespace brek {

// The game's message box. It stacks its parts from the bottom up, and grows for a text that does not fit.
class ui_message_box : public script_dialog, public dialog_params<message_box_params> {
 public:
  explicit ui_message_box(dialog_context context);

  void on_init_dialog() override;

  // For an opener that has replaced a button's hook.
  dialog_window& dialog() { return dialog_; }
  widget& m_btn1() { return part("btn1"); }

 private:
  void on_button(const std::function<void(ui_message_box&)>& replacement, const callback& then);
  void close_with(const callback& then);

  // Each of these takes the height stacked so far and returns the new one.
  double stack_item_strip(double stack);
  double stack_text(double stack);
  double stack_title(double stack);
  void frame_body(double height);

  void grow_for_text();
  void lay_out_for_size();
  void center_item_strip();
  void fill_text_area();
  ref<widget> create_item_cell(list_view& strip, int index, rectangle rect);

  double text_height() const;
  bool has_title_row() const { return params.dlg_title != ""; }

  std::optional<message_box_buttons> buttons_;
};

}  // namespace brek
