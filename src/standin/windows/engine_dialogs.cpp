/*
 * Creates dialog windows, gives them a module from the game or a built-in box, and opens them. A
 * window must have its script before do_modal, and its parameters too, since the init hooks run
 * inside that call. Popups and tooltips take another path: show_note makes a sized note on the top
 * desktop, and update removes it when its owner is gone or its time is up.
 */
#include "standin/windows/engine_dialogs.h"

#include <algorithm>

#include "engine/concat.h"
#include "standin/windows/layout_factory.h"
#include "standin/windows/screen.h"

namespace brek::standin {
namespace {

constexpr milliseconds tooltip_time = 2s;

// The script behind the engine's own boxes. The window owns it, so its reference to the window
// stays good for as long as it lives.
class plain_box : public dialog_hooks {
 public:
  plain_box(dialog_window& dialog, std::string_view tag, native_message_box_params params)
      : dialog_(dialog), tag_(tag), params_(std::move(params)) {}

  void on_init_dialog() override {
    dialog_.load_content("ui_native_box");
    // Comes after the load, which tags the window with the layout's name.
    dialog_.set_tag(tag_);
    dialog_.find_child("title")->set_caption(params_.dlg_title);
    dialog_.find_child("text")->set_caption(params_.dlg_text);
    dialog_.find_child("ok_button")->set_caption(params_.button_text);
  }

  void on_action(std::string_view tag) override {
    // Any other button counts as closing. The answer is stored before the dialog ends, because the
    // end_dialog hook picks its callback by it.
    confirmed_ = tag == "ok_button";
    dialog_.end_dialog();
  }

 private:
  void end_dialog() override { dispatch(confirmed_ ? params_.on_ok_callback : params_.on_close_callback); }

  dialog_window& dialog_;
  std::string tag_;
  native_message_box_params params_;
  bool confirmed_ = false;
};

}  // namespace

dialog_node& engine_dialogs::create_window() {
  return screen_.desktop().add<dialog_node>(layouts_, journal_);
}

ref<dialog_window> engine_dialogs::create_script_dialog(std::string_view file_name) {
  dialog_node& window = create_window();
  std::unique_ptr<dialog_hooks> script;
  game_.call([&](game_layer& game) { script = game.load_dialog(file_name, window); });
  // The script stays null when the module could not be loaded. The window already exists by then,
  // so it is removed and the caller gets an empty reference.
  if (!script) {
    window.destroy();
    return {};
  }
  window.set_script(std::move(script));
  return window;
}

ref<dialog_window> engine_dialogs::open(std::string_view module_name) {
  return open_prepared(module_name, [](dialog_window&) {});
}

ref<dialog_window> engine_dialogs::open_prepared(std::string_view module_name,
                                                 const std::function<void(dialog_window&)>& prepare) {
  // The name "ui_orders" becomes the file "ui_orders.mod".
  auto dialog = create_script_dialog(concat(module_name, ".mod"));
  if (!dialog) return {};
  // Has to come before do_modal, so that the init hooks find the parameters in place.
  prepare(*dialog);
  dialog->do_modal();
  return dialog;
}

void engine_dialogs::show_message_box(native_message_box_params params) {
  show_box("ui_native_message_box", std::move(params));
}

void engine_dialogs::show_buy_coins_for_gold(int coins) {
  show_notice("ui_buy_coins", "*EngineBuyCoins", concat(" ", coins));
}

void engine_dialogs::show_notice(std::string_view tag, std::string_view key, std::string_view detail) {
  // The title has its own key: "*EngineBuyCoins" takes its title from "*EngineBuyCoinsTitle". The
  // detail goes right behind the text, so it brings its own space.
  show_box(tag, {strings_.load(concat(key, "Title")), concat(strings_.load(key), detail),
                 strings_.load("*BrekOk")});
}

void engine_dialogs::show_box(std::string_view tag, native_message_box_params params) {
  dialog_node& window = create_window();
  window.set_script(std::make_unique<plain_box>(window, tag, std::move(params)));
  window.do_modal();
}

void engine_dialogs::show_popup(widget& over, const qvn_brek_popup_params& popup) {
  // One popup at a time: the old one goes before popup_ is overwritten, or nothing would be left
  // to remove it by.
  hide_popup();
  const rectangle rect = over.screen_rect();
  popup_ = show_note("item_popup", popup.alert_text, {rect.center().x, rect.top()});
  popup_owner_ = over;
}

void engine_dialogs::hide_popup() {
  if (popup_) popup_->destroy();
}

void engine_dialogs::show_tooltip(std::string_view text, screen_point at) {
  if (tooltip_) tooltip_->destroy();
  tooltip_ = show_note("tooltip", text, at);
  tooltip_left_ = tooltip_time;
}

ref<widget> engine_dialogs::show_note(std::string_view tag, std::string_view text, screen_point above) {
  auto note = layouts_.create_from_resource("ui_note", screen_.top_desktop());
  const screen_size room = screen_.device().screen;
  const screen_size size = calc_text_size(text, *note);
  // The text keeps the lines it was measured with, so it never runs to the edge.
  const screen_size margin{8 * screen_.unit(), 5 * screen_.unit()};
  node_of(*note).text_margin = margin;
  const double width = size.w + 2 * margin.w;
  const double height = size.h + 2 * margin.h;
  note->set_tag(tag);
  note->set_caption(text);
  // Centred over the point, then pushed back onto the screen. On a screen 400 wide, a note 100
  // wide over x 390 would start at 340 and is moved to 300. A note larger than the screen starts
  // at 0.
  note->set_rect({std::max(std::min(above.x - width / 2, room.w - width), 0.0),
                  std::max(std::min(above.y, room.h - height), 0.0), width, height});
  return note;
}

screen_size engine_dialogs::calc_text_size(std::string_view text, widget& label) {
  return screen_.measure(text, node_of(label));
}

void engine_dialogs::update(milliseconds elapsed) {
  // The popup goes with the widget it belongs to. Without a popup this does nothing.
  if (!popup_owner_) hide_popup();
  // Time is taken off only while a tooltip is up.
  if (tooltip_ && (tooltip_left_ -= elapsed) <= 0ms) tooltip_->destroy();
}

}  // namespace brek::standin
