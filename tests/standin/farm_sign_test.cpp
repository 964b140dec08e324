#include "standin/scene/farm_sign.h"

#include "standin/scene/camera.h"
#include "standin/scene/field_mirror.h"
#include "standin/windows/screen.h"
#include "support/game_test.h"

namespace brek::test {
namespace {

using farm_sign = device_test;
ON_BOTH_DEVICES(farm_sign);

// The sign of "scenery.json", and the camera over it.
constexpr world_position sign_at{27, -1};

TEST_P(farm_sign, holds_any_allowed_name_at_a_readable_size) {
  const std::pair<std::string_view, std::string_view> names[] = {
      {"short", "Sunny Acres"},
      {"letters", "Abcdefghijklmnopqrstuvwxyzabcd"},
      {"russian", "Ферма у самого синего моря!!!"},
      {"emoji", "🌽🐄🌽🐄🌽🐄🌽🐄🌽🐄🌽🐄🌽🐄🌽🐄🌽🐄🌽🐄🌽🐄🌽🐄🌽🐄🌽🐄🌽🐄"},
  };
  auto& view = game.get<standin::camera>();
  view.set_scroll_pos(sign_at);
  const auto& metrics = game.get<standin::screen>().metrics();
  const double cell = view.cell_size();
  for (const auto& [label, name] : names) {
    game.server().home().name = name;
    game.get<standin::field_mirror>().clear_platform_string();
    const auto sign = standin::lay_out_sign(metrics, name, view.world_to_screen(sign_at), cell);
    const auto text = metrics.measure(name, sign.style, sign.text_area.w);
    EXPECT_LE(text.w, sign.text_area.w) << label;
    EXPECT_LE(text.h, sign.text_area.h) << label;
    EXPECT_GE(sign.style.size, 0.7 * cell) << label;
    EXPECT_LE(sign.text_area.w, sign.board.w) << label;
    game.picture(std::string("farm_sign_") + std::string(label));
  }
}

}  // namespace
}  // namespace brek::test
