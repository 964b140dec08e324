/*
 * Lists the available languages and switches the game to the one that is tapped. Rows are built on
 * demand from the codes in `params`, with titles and flags from a fixed table. A choice is saved
 * first, then the dialog closes, and only then is the language reloaded.
 */
#include "social/farm/ui_languages_dlg.h"

#include <algorithm>

#include "engine/concat.h"
#include "engine/windows.h"

namespace brek {
namespace {

struct known_language {
  std::string_view code;
  std::string_view title;
  std::string_view flag_name;
};

constexpr known_language known_languages[] = {
    {"ru", "Russian", "russian"},  {"en", "English", "american"},  {"de", "German", "germany"},
    {"ko", "Korean", "korean"},    {"fr", "French", "french"},     {"zh", "Chinese", "chinese"},
    {"es", "Spanish", "spanish"},  {"jp", "Japanese", "japanese"}, {"pt", "Portuguese", "portuguese"},
    {"it", "Italian", "italiano"}, {"tr", "Turkish", "turkish"},
};

// An unknown code yields empty strings, so its row is still shown, without a title. `de` yields
// `German` and `germany`, which makes the picture name `flag_germany`.
known_language language_of(std::string_view code) {
  const auto* found = std::ranges::find(known_languages, code, &known_language::code);
  return found == std::end(known_languages) ? known_language{} : *found;
}

}  // namespace

ui_languages_dlg::ui_languages_dlg(dialog_context context) : script_dialog(context) {
  bind_action("close_button", [this] { close_action(); });
  bind_delegate("languages_table", {[this] { return static_cast<int>(params.localizations.size()); },
                                    std::bind_front(&ui_languages_dlg::create_row, this)});
}

ref<widget> ui_languages_dlg::create_row(list_view& table, int index, rectangle rect) {
  // Languages are numbered from 1 while rows count from 0, so the first row stands for language 1.
  const int number = index + 1;
  const known_language language = language_of(params.localizations[static_cast<std::size_t>(index)]);
  auto row = services_.json_ui_manager().create_widget(table, "pell_touch_widget", rect);
  ui_.load_content("ui_languages_dlg_table_cell", *row);
  ui_.set_caption("language_lbl", language.title, row);
  ui_.set_texture("flag", ui_.device_picture(concat("flag_", language.flag_name)), row);
  ui_.show("check", number == params.current_lang, row);
  row->touch().press_action = [this, number, row] {
    // Tapping the current language does nothing and leaves the dialog open.
    if (number != params.current_lang) save_language(number, row);
  };
  return row;
}

void ui_languages_dlg::save_language(int number, const ref<widget>& row) {
  services_.languages().save_language_to_preferences(number);
  ui_.show("check", true, row);
  params.current_lang = number;
  close_action();
  services_.languages().reload_language();
}

void ui_languages_dlg::close_action() {
  // The previous dialog is optional; if there is one, it is made visible again before this one
  // ends.
  if (params.prev_dialog) params.prev_dialog->set_visible(true);
  dialog_.end_dialog();
}

}  // namespace brek
