/*
 * Prefills an edit box with the farm's name and sends the result to the server when the dialog
 * ends. Initialisation loads the layout, docks the dialog at the bottom and then wires the edit
 * box. The close button and the hiding of the keyboard both go through close_if_allowed, which may
 * refuse. The rename itself is sent from end_dialog.
 */
#include "social/farm/ui_name_your_farm.h"

#include <utility>

#include "core/server_commands.h"
#include "engine/dialogs.h"
#include "engine/farm_statistics.h"
#include "engine/field.h"
#include "engine/game_state.h"
#include "engine/windows.h"

namespace brek {
namespace {

constexpr std::string_view default_farm_name = "Energy";
// The layout, and the tag that the dialog gives itself.
constexpr std::string_view dialog_name = "ui_name_your_farm";

// The answer comes after the dialog has gone.
void rename_farm(services& services, std::string name) {
  run_server_command(
      services, brek_set_farm_name_command{std::move(name)},
      {.success = [&services] { services.field().clear_platform_string(); },
       .error = [&services] { services.dialogs().show_message_box({"Error", "Rename farm failed", "Ok"}); }});
}

}  // namespace

ui_name_your_farm::ui_name_your_farm(dialog_context context) : script_dialog(context) {
  bind_action("close_button", [this] { close_if_allowed(); });
}

void ui_name_your_farm::on_init_dialog() {
  load_layout(dialog_name);
  dialog_.set_tag(dialog_name);
  place_above_keyboard();
  edit_ = dialog_.find<edit_box>("edit_name");
  if (edit_) start_editing();
}

void ui_name_your_farm::place_above_keyboard() {
  const rectangle screen = services_.windows().desktop().rect();
  const rectangle own = dialog_.rect();
  dialog_.set_center_dialog(false);
  // Centred across and flush with the bottom edge: on an 800 by 600 desktop, a 400 by 200 dialog
  // lands at x 200, y 400.
  dialog_.set_rect({(screen.w - own.w) / 2, screen.h - own.h, own.w, own.h});
}

void ui_name_your_farm::start_editing() {
  const std::string_view name = services_.native().farm_name();
  edit_->set_max_length(brek_set_farm_name_command::max_length);
  edit_->set_caption(name.empty() ? default_farm_name : name);
  edit_->set_focused(true);
  edit_->callbacks().keyboard_hide = [this] { close_if_allowed(); };
  // When empty names are allowed, close_if_allowed does not refuse, so the close button need not
  // follow the text.
  if (params.allow_close_empty) return;
  edit_->callbacks().on_text_change = [this](const std::string& text) {
    ui_.show("close_button", !text.empty(), dialog_);
  };
}

void ui_name_your_farm::close_if_allowed() {
  // A null edit_ does not hold the dialog open.
  if (!params.allow_close_empty && edit_ && entered_name().empty()) return;
  dialog_.end_dialog();
  dispatch(params.close_callback);
}

void ui_name_your_farm::end_dialog() {
  // The flag goes up on the first call even if the name is empty, so at most one rename leaves
  // this dialog.
  if (!std::exchange(rename_scheduled_, true) && !entered_name().empty())
    rename_farm(services_, entered_name());
  dispatch(params.close_callback);
}

}  // namespace brek
