#include <gmock/gmock.h>

#include "standin/windows/engine_dialogs.h"
#include "standin/windows/layout_factory.h"
#include "standin/windows/screen.h"
#include "support/game_test.h"

namespace brek::test {
namespace {

using standin::data_error;
using standin::data_node;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

using bundle = device_test;
ON_BOTH_DEVICES(bundle);

void show_everything(standin::node& view) {
  view.set_visible(true);
  for (const auto& child : view.children()) show_everything(*child);
}

TEST_P(bundle, every_layout_builds_with_all_its_pictures_and_texts) {
  auto& layouts = game.get<standin::layout_factory>();
  for (const auto& [name, source] : bundle_content().layouts()) {
    // What names no class of its own may be a dialog's layout.
    standin::node& built = source.find("class") ? layouts.build(source, game.get<standin::screen>().desktop())
                                                : game.get<standin::engine_dialogs>().create_window();
    if (!source.find("class")) layouts.build_from_resource(name, built);
    show_everything(built);
    EXPECT_THAT(game.problems(), ::testing::IsEmpty()) << name;
    built.destroy();
  }
}

TEST_P(bundle, a_broken_layout_names_the_file_the_place_and_the_cause) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"({"children": [{"rect": [1, 2]}]})", "bad.json: /children/0/rect: expected a list of 4 numbers"},
      {R"({"colour": 1})", "bad.json: /colour: unknown property"},
      {R"({"color": "#12"})", "bad.json: /color: expected a colour"},
      {R"({"class": "gadget"})", "bad.json: unknown class"},
      {R"({"layout": "nothing"})", "bad.json: /layout: unknown layout"},
      {R"({"font": 1e99})", "bad.json: /font: the number is too large"},
      {"{", "bad.json: parse error"},
  };
  auto& desktop = game.get<standin::screen>().desktop();
  const auto children = desktop.children().size();
  for (const auto& [text, message] : cases) {
    EXPECT_THAT(
        [&] { game.get<standin::layout_factory>().build(data_node::parse("bad.json", text), desktop); },
        ThrowsMessage<data_error>(HasSubstr(message)));
  }
  EXPECT_EQ(desktop.children().size(), children);
}

TEST(bundle_reader, refuses_names_that_leave_the_folder) {
  const auto& reader = bundle_content().bundle();
  EXPECT_TRUE(reader.open_file_from_bundle("farms/new.json"));
  EXPECT_FALSE(reader.open_file_from_bundle("farms"));
  for (const auto* name : {"../CMakeLists.txt", "farms/../../CMakeLists.txt", "/etc/passwd"}) {
    EXPECT_THROW(reader.open_file_from_bundle(name), data_error) << name;
  }
}

}  // namespace
}  // namespace brek::test
