#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/module_table.h"
#include "core/ui_utils.h"
#include "core/widget_part.h"
#include "engine/dialog.h"
#include "engine/services.h"

namespace brek {

// What every dialog module is made with.
struct dialog_context {
  ui_utils& ui;
  dialog_window& dialog;
};

using dialog_table = module_table<std::unique_ptr<dialog_hooks>(dialog_context)>;

// Enters `Dialog` under a module name; it is made from the context and the given actors.
template <class Dialog, class... Actors>
void add_dialog(dialog_table& table, std::string_view module_name, Actors&... actors) {
  table.add(module_name,
            [&actors...](dialog_context context) { return std::make_unique<Dialog>(context, actors...); });
}

// Base of the dialog modules. A callback that the dialog's own widgets or animations hold may capture `this`;
// one that is handed to anything else goes through `guard`.
class script_dialog : public dialog_hooks {
 public:
  void on_action(std::string_view tag) override;
  void on_unactive_action(std::string_view tag) override;
  const list_delegate* find_delegate(std::string_view tag) const override;

 protected:
  explicit script_dialog(dialog_context context)
      : services_(context.ui.engine()), ui_(context.ui), dialog_(context.dialog) {}

  // The hooks `on_<tag>_action` and `on_<tag>_unactive_action`, and the list delegate `<tag>_delegate`.
  void bind_action(std::string_view tag, callback hook);
  void bind_unactive_action(std::string_view tag, callback hook);
  void bind_delegate(std::string_view tag, list_delegate delegate);

  // Sets the game's frame style and builds the dialog's layout.
  void load_layout(std::string_view layout);
  // The widget of the dialog, or of another widget, that the layout must have; see `brek::part`, which the
  // second form is, so that neither hides the other.
  template <class Kind = widget>
  Kind& part(std::string_view tag) const {
    return brek::part<Kind>(dialog_, tag);
  }
  template <class Kind = widget>
  static Kind& part(const widget& parent, std::string_view tag) {
    return brek::part<Kind>(parent, tag);
  }
  std::string text(std::string_view key, std::string_view fallback = {}) const;

  template <class Function>
  auto guard(Function function) {
    return brek::guard(*this, std::move(function));
  }

  services& services_;
  ui_utils& ui_;
  dialog_window& dialog_;

 private:
  template <class Value>
  using by_tag = std::map<std::string, Value, std::less<>>;

  by_tag<callback> actions_;
  by_tag<callback> unactive_actions_;
  by_tag<list_delegate> delegates_;
};

// The `theme_flags` of a dialog whose layout draws its own frame.
inline constexpr int frameless_theme = 2;

}  // namespace brek
