#pragma once

#include <optional>
#include <string>

#include "core/script_dialog.h"
#include "engine/controls.h"

namespace brek {

struct npc_dialog_config {
  std::string model;
  model_placement placement;
  std::optional<std::string> text;
  std::string animation;
  callback on_close;  // Runs on every tap once the text can be read; the dialog never closes itself.
};

// The tutorial's talking head.
class ui_tutorial_npc_dialog : public script_dialog, public dialog_params<npc_dialog_config> {
 public:
  explicit ui_tutorial_npc_dialog(dialog_context context);

  void on_init_dialog() override;
  void on_timer(milliseconds tick) override;
  void set_content(npc_dialog_config config);

 private:
  model_placement portrait_placement() const;
  void fit_panel(std::string_view text);
  bool takes_taps() const;
  void show_hint(bool visible);

  std::optional<milliseconds> text_shown_at_;
  std::optional<double> layout_label_height_;
};

}  // namespace brek
