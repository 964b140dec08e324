/*
 * Paints the screen onto a recording canvas and checks the farm's sign by what was drawn and in
 * which order. One test sets names of several kinds and measures the text against its board and
 * the screen; the other puts people behind and before the sign. The camera is moved to the sign
 * first, so that it is in the picture.
 */
#include "engine/interactive_object.h"
#include "standin/scene/camera.h"
#include "standin/scene/field_mirror.h"
#include "standin/windows/screen.h"
#include "support/game_test.h"
#include "support/recording_canvas.h"

namespace brek::test {
namespace {

using farm_sign = device_test;
ON_BOTH_DEVICES(farm_sign);

// The sign of "scenery.json", and the camera over it.
constexpr world_position sign_at{24, -4};

// The slack lets edges that coincide pass despite rounding in the last digits.
bool encloses(rectangle outer, rectangle inner) {
  constexpr double slack = 1e-9;
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.right() <= outer.right() + slack &&
         inner.top() <= outer.top() + slack;
}

struct sign_case {
  std::string_view label;
  std::string_view name;
  // The most lines the name may be broken into.
  int most_lines;
};

// Measured as painted: the name at the size it is set in, on the board it is set on, on the screen.
TEST_P(farm_sign, holds_any_allowed_name_at_a_readable_size) {
  const sign_case names[] = {
      {"short", "Sunny Acres", 1},
      {"letters", "Abcdefghijklmnopqrstuvwxyzabcd", 2},
      {"words", "Abc Defg Hijkl Mnopqr Stuvwxyz", 2},
      {"russian", "Ферма у самого синего моря!!!", 2},
      {"emoji", "🌽🐄🌽🐄🌽🐄🌽🐄🌽🐄🌽🐄🌽🐄🌽🐄🌽🐄🌽🐄🌽🐄🌽🐄🌽🐄🌽🐄🌽🐄", 3},
  };
  auto& view = game.get<standin::camera>();
  // One position of the camera serves all the names, so the cell size read below holds for each.
  view.set_scroll_pos(sign_at);
  const auto& windows = game.get<standin::screen>();
  const screen_size size = windows.device().screen;
  const rectangle screen_area{0, 0, size.w, size.h};
  const double cell = view.cell_size();
  for (const auto& [label, name, most_lines] : names) {
    SCOPED_TRACE(label);
    game.server().home().name = name;
    // The name was changed directly on the server, so the mirror's text is cleared before the next
    // painting.
    game.get<standin::field_mirror>().clear_platform_string();
    recording_canvas canvas;
    windows.paint(canvas);
    const std::size_t text_at = canvas.first(name);
    // An index equal to the size means that the name was not painted. Index 0 is refused too, as
    // the board is looked up one place before.
    ASSERT_TRUE(text_at > 0 && text_at < canvas.drawings.size());
    // The board goes on just before its text.
    const auto& board = canvas.drawings[text_at - 1];
    const auto& text = canvas.drawings[text_at];
    // Measured with the width of the text's own area, so that lines break as they do on the sign.
    const screen_size set = windows.metrics().measure(name, text.style, text.area.w);
    EXPECT_LE(set.w, text.area.w);
    EXPECT_LE(set.h, text.area.h);
    EXPECT_TRUE(encloses(board.area, text.area));
    EXPECT_TRUE(encloses(screen_area, board.area));
    EXPECT_GE(text.style.size, 0.7 * cell);
    // Smaller letters on two lines come before a third.
    const long lines = std::lround(set.h / (text.style.size * standin::line_spacing));
    EXPECT_LE(lines, most_lines);
    // A third line is accepted only when the letters are already at the smallest size allowed, 0.7
    // of a cell.
    if (lines > 2) EXPECT_DOUBLE_EQ(text.style.size, 0.7 * cell);
    game.picture(std::string("farm_sign_") + std::string(label));
  }
}

TEST_P(farm_sign, stands_before_what_is_behind_it_and_behind_what_is_before_it) {
  auto& scene = game.engine().scene_objects();
  const auto stand = [&](std::string_view model, world_position at) {
    auto person = scene.create_npc_object(model, model);
    person->set_transform(at);
    scene.add_interactive_object(*person);
    return person;
  };
  // One behind the sign and one on the road in front.
  const auto sheriff = stand("sheriff_1", {sign_at.x + 1, sign_at.y + 1.5});
  // A smaller y is nearer to the viewer: the sheriff stands at -2.5 behind the sign at -4, the
  // visitor at -6 before it.
  const auto visitor = stand("jill_1", {sign_at.x, sign_at.y - 2});
  game.get<standin::camera>().set_scroll_pos(sign_at);
  game.run_for(1s);

  recording_canvas canvas;
  game.get<standin::screen>().paint(canvas);
  const std::size_t sign = canvas.first(game.server().home().name);
  EXPECT_LT(canvas.first("🤠"), sign);
  EXPECT_LT(sign, canvas.first("👩‍🦰"));
  // A figure that was not painted would get the size as its index and pass the check above, so it
  // must also be below the size.
  EXPECT_LT(canvas.first("👩‍🦰"), canvas.drawings.size());
  game.picture("farm_sign_with_people");
}

}  // namespace
}  // namespace brek::test
