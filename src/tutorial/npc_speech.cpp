/*
 * Keeps a single speech dialog and reuses it for each new text while it is open. Opening it hides
 * the pointer arrow and closing it shows the arrow again, so the two calls belong together. The
 * waiting variant opens the dialog the same way and then polls, frame by frame, for a tap or for
 * the dialog's end.
 */
#include "tutorial/npc_speech.h"

#include "engine/dialogs.h"
#include "engine/windows.h"
#include "field/visitors/npc_configs.h"
#include "tutorial/ui_tutorial_npc_dialog.h"

namespace brek {

task<> npc_speech::show_npc_dialog(npc_speech_params params) {
  // Shared with the callback, which the dialog keeps and which may outlive this task's own
  // variables.
  const auto tapped = std::make_shared<bool>(false);
  const auto dialog = open_npc_dialog(params, [tapped] { *tapped = true; });
  while (dialog && !*tapped) co_await next_frame("a tap on the speech");
}

ref<dialog_window> npc_speech::open_npc_dialog(const npc_speech_params& params, callback on_close) {
  const bool was_open = static_cast<bool>(npc_dialog_);
  if (!was_open)
    npc_dialog_ = services_.dialogs().create_script_dialog(module_file("ui_tutorial_npc_dialog"));
  if (!npc_dialog_) return {};

  // A speaker on the field lends its model with the default placement; otherwise both come from
  // the parameters.
  const auto speaker = npcs_.find_speaker(params.npc_type);
  npc_dialog_config config{.model = speaker ? speaker->model : params.npc_model,
                           .placement = speaker ? model_placement{} : params.placement,
                           .text = params.text,
                           .animation = std::string(npc_configs::dialog_animation),
                           .on_close = std::move(on_close)};
  npc_dialog_->set_parent(services_.windows().top_desktop());
  if (was_open) {
    dynamic_cast<ui_tutorial_npc_dialog&>(npc_dialog_->scripting_object()).set_content(std::move(config));
  } else {
    npc_dialog_->set_params(std::move(config));
    npc_dialog_->do_modal();
  }
  arrow_.hide();
  return npc_dialog_;
}

void npc_speech::close_npc_dialog(bool force) {
  const auto dialog = std::exchange(npc_dialog_, {});
  // A handle that was never set ends here. One whose dialog has gone by itself passes on, so that
  // the arrow hidden on opening is still shown again.
  if (dialog == ref<dialog_window>()) return;
  if (dialog) force ? dialog->destroy() : dialog->end_dialog();
  arrow_.show();
}

void npc_speech::set_visible(bool visible) {
  if (npc_dialog_) npc_dialog_->set_visible(visible);
}

}  // namespace brek
