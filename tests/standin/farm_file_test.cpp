/*
 * Checks the reading of a farm's own file without starting a game: the limit on its name and the
 * errors for text that is not JSON. Names pass through farm_named and start_from into a server,
 * while garbage goes straight to data_node::parse.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/concat.h"
#include "support/game_driver.h"

namespace brek::test {
namespace {

using standin::data_error;
using standin::data_node;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// The name "mine.json" opens no file; it is what the errors call this text.
standin::server start_from(std::string_view text) {
  return {bundle_content(), data_node::parse("mine.json", text), 1};
}

std::string farm_named(std::string_view name) {
  return concat(R"({"name": ")", name, R"(", "level": 1, "barn_capacity": 1, "silo_capacity": 1})");
}

TEST(farm_file, a_name_has_the_thirty_characters_that_typing_allows) {
  const std::string thirty = "Ферма у самого синего моря!!!!";
  EXPECT_EQ(start_from(farm_named(thirty)).home().name, thirty);
  // These letters take one byte each, so this name is too long by bytes as well as by characters.
  EXPECT_THAT([] { start_from(farm_named(std::string(500, 'W'))); },
              ThrowsMessage<data_error>("mine.json: /name: a farm's name has at most 30 characters"));
}

TEST(farm_file, garbage_is_reported_with_a_short_printable_piece_of_it) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"{\"name\": \xff\xfe\x1b[2J", R"(near "{"name": \xff")"},
      {"\x01\x02", R"(near "\x01")"},
      {"", R"(near "")"},
  };
  // An empty text fails as well, with an empty excerpt.
  for (const auto& [text, excerpt] : cases) {
    EXPECT_THAT([&] { data_node::parse("mine.json", text); }, ThrowsMessage<data_error>(HasSubstr(excerpt)));
  }

  const std::string long_string = concat(R"({"name": ")", std::string(5000, 'a'), "\x01");
  try {
    data_node::parse("mine.json", long_string);
    FAIL() << "the garbage was read";
  } catch (const data_error& failure) {
    const std::string_view message = failure.what();
    // The limit is on the whole message, while the text read is over 5,000 bytes long.
    EXPECT_LT(message.size(), 200U) << message;
    EXPECT_TRUE(std::ranges::all_of(message, [](unsigned char each) { return each >= ' ' && each < 0x7f; }))
        << message;
  }
}

}  // namespace
}  // namespace brek::test
