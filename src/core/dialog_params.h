#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/callback.h"

namespace brek {

class ui_message_box;

// All that `ui_utils::open_dialog` passes on, to a dialog that takes these.
struct open_dialog_params {
  std::optional<int> slot_idx;
  callback update_callback;
};

struct message_box_params {
  std::optional<std::string> dlg_title;  // Only the empty text leaves the title row out.
  std::string dlg_text;
  std::optional<std::string> btn1_text;  // Only the empty text hides the button.
  std::string btn2_text;
  bool btn1_ok_type = false;  // Green rather than red.
  bool btn2_ok_type = false;
  bool with_close = false;

  // The wide first button with a price.
  bool btn1_is_big = false;
  bool btn1_with_bucks = false;
  std::optional<std::string> btn1_big_text;
  int btn1_big_text_value = 0;

  std::vector<std::string> items_list_image;
  std::vector<std::string> items_list_text;

  // These run while the box is still open; it closes afterwards.
  callback btn1_callback;
  callback btn2_callback;
  callback close_button_callback;

  // These replace a button's whole hook: no sound, no callback, and they have to end the box themselves.
  std::function<void(ui_message_box& box)> on_btn1_action;
  std::function<void(ui_message_box& box)> on_btn2_action;
};

}  // namespace brek
