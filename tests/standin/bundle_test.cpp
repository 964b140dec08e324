/*
 * Builds the layouts of the bundle and feeds in broken text, checking what is reported. The layout
 * tests run on both devices against a started game, while the reader and farm tests use
 * bundle_content() without one. Farm text goes from farm_named through start_from into a new
 * server, where a bad name comes out as a data_error. Parts of the error wording are compared, so
 * a reworded message can fail here.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/concat.h"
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

// Turns on hidden parts as well, parent before children, so that the look at problems() right
// after covers the whole tree.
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
    // The window made above is still empty here; the layout is loaded into it by name.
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
  // A build that fails inside a child, as the first case does, must leave nothing behind on the
  // desktop, so the count is compared again after the loop.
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
  // The second name starts in a real folder and leaves by its second "..", so a look at its first
  // part would not be enough. Asking for a folder, as above, only opens nothing.
  for (const auto* name : {"../CMakeLists.txt", "farms/../../CMakeLists.txt", "/etc/passwd"}) {
    EXPECT_THROW(reader.open_file_from_bundle(name), data_error) << name;
  }
}

standin::server start_from(std::string_view text) {
  return {bundle_content(), data_node::parse("mine.json", text), 1};
}

// The name is pasted in as it is, so it must hold no quote or backslash, or the JSON itself would
// break.
std::string farm_named(std::string_view name) {
  return concat(R"({"name": ")", name, R"(", "level": 1, "barn_capacity": 1, "silo_capacity": 1})");
}

TEST(farm_file, a_name_has_the_thirty_characters_that_typing_allows) {
  // In UTF-8 this takes 52 bytes, two for each of 22 letters and one for each of 8 other signs, so
  // the limit has to count characters and not bytes.
  const std::string thirty = "Ферма у самого синего моря!!!!";
  EXPECT_EQ(start_from(farm_named(thirty)).home().name, thirty);
  for (const std::string& longer : {thirty + "!", std::string(500, 'W')}) {
    EXPECT_THAT([&] { start_from(farm_named(longer)); },
                ThrowsMessage<data_error>("mine.json: /name: a farm's name has at most 30 characters"))
        << longer;
  }
}

TEST(farm_file, garbage_is_reported_with_a_short_printable_piece_of_it) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"{\"name\": \xff\xfe\x1b[2J", R"(near "{"name": \xff")"},
      {"\x01\x02", R"(near "\x01")"},
      {"", R"(near "")"},
  };
  // Each excerpt closes right after the first bad byte, which is spelled out in printable signs:
  // of \xff\xfe only \xff appears.
  for (const auto& [text, excerpt] : cases) {
    EXPECT_THAT([&] { data_node::parse("mine.json", text); }, ThrowsMessage<data_error>(HasSubstr(excerpt)));
  }

  // The bad byte comes after 5,010 good ones, so a message that quoted everything before it would
  // fail the size check below.
  const std::string long_string = concat(R"({"name": ")", std::string(5000, 'a'), "\x01");
  try {
    data_node::parse("mine.json", long_string);
    FAIL() << "the garbage was read";
  } catch (const data_error& failure) {
    const std::string_view message = failure.what();
    EXPECT_LT(message.size(), 200U) << message;
    EXPECT_TRUE(std::ranges::all_of(message, [](unsigned char each) { return each >= ' ' && each < 0x7f; }))
        << message;
  }
}

}  // namespace
}  // namespace brek::test
