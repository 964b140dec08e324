/*
 * Checks the errors that a dialog window gives when its module uses it too early or asks for a
 * part that its layout lacks. A window is created first, set_script then hands it a module, and
 * do_modal opens it; the module loads its layout in on_init_dialog.
 */
#include <gmock/gmock.h>

#include "standin/windows/engine_dialogs.h"
#include "support/game_test.h"

namespace brek::test {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Builds a layout, either while it is being made or when it opens, and can ask for a tab.
class layout_module : public dialog_hooks {
 public:
  layout_module(dialog_window& window, std::string layout, bool builds_early)
      : window_(window), layout_(std::move(layout)) {
    if (builds_early) window_.load_content(layout_);
  }

  void on_init_dialog() override { window_.load_content(layout_); }

 private:
  dialog_window& window_;
  std::string layout_;
};

class dialog_window : public game_test {
 protected:
  standin::dialog_node& window() { return game.get<standin::engine_dialogs>().create_window(); }
};

TEST_F(dialog_window, a_module_that_builds_its_layout_before_it_exists_gets_an_error) {
  auto& early = window();
  // The constructor calls load_content before set_script could have received the module, so it
  // throws and no module comes to exist.
  EXPECT_THAT([&] { layout_module(early, "ui_message_box", true); },
              ThrowsMessage<std::logic_error>(HasSubstr("once its module is made")));
  // No module was ever set, so asking for it is an error too.
  EXPECT_THROW(early.scripting_object(), std::logic_error);
  early.destroy();
}

TEST_F(dialog_window, tabs_in_a_layout_without_a_tab_bar_name_the_layout_file) {
  auto& opened = window();
  opened.set_script(std::make_unique<layout_module>(opened, "ui_message_box", false));
  opened.do_modal();
  EXPECT_THAT([&] { opened.add_tab("First", "page_1"); },
              ThrowsMessage<standin::data_error>(HasSubstr("ui_message_box.json: no widget \"tab_bar\"")));
  opened.end_dialog();
}

}  // namespace
}  // namespace brek::test
