#pragma once

#include <string>
#include <string_view>

#include "engine/dialog.h"
#include "engine/object_info.h"

namespace brek {

// The engine's own one-button box. It runs exactly one of its two callbacks.
struct native_message_box_params {
  std::string dlg_title;
  std::string dlg_text;
  std::string button_text;
  callback on_ok_callback;
  callback on_close_callback;
};

enum class popup_posture { top };

struct qvn_brek_popup_params {
  std::string type_name;
  popup_posture posture = popup_posture::top;
  int alert_level = 0;
  std::string alert_text;
  int type = 0;  // The popup's look; 0 is that of an item.
};

class dialog_service {
 public:
  virtual ~dialog_service() = default;

  // A dialog module on the desktop, not shown until its `do_modal`; none when the module cannot be loaded.
  virtual ref<dialog_window> create_script_dialog(std::string_view file_name) = 0;

  virtual void show_message_box(native_message_box_params params) = 0;
  virtual void show_not_enought_gold_dialog() = 0;
  virtual void show_add_bucks_dialog() = 0;
  virtual void show_add_coins_dialog() = 0;
  virtual void show_buy_coins_for_gold(int coins) = 0;

  // Dialog modules whose parameters the engine sets.
  virtual void show_orders_dialog() = 0;
  virtual void show_platform_dialog() = 0;
  virtual void show_shed_overfill_dialog(shed_kind shed_department) = 0;

  // There is one item popup; it stays until it is hidden.
  virtual void show_popup(widget& over, const qvn_brek_popup_params& popup) = 0;
  virtual void hide_popup() = 0;
  // Tooltips go by themselves.
  virtual void show_tooltip(std::string_view text, screen_point at) = 0;
  virtual void show_unavailable_tooltip(screen_point at) = 0;
  virtual void button_blinking(widget& button, bool blinking) = 0;

  // The size that `text` takes when it is laid out in `label`.
  virtual screen_size calc_text_size(std::string_view text, widget& label) = 0;
  virtual int get_price_in_gold(const object_info& item) const = 0;
  virtual bool is_intro_movie_playing() const = 0;
};

}  // namespace brek
