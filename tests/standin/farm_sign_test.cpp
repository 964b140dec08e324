#include "standin/scene/farm_sign.h"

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

TEST_P(farm_sign, stands_before_what_is_behind_it_and_behind_what_is_before_it) {
  auto& scene = game.engine().scene_objects();
  const auto stand = [&](std::string_view model, world_position at) {
    auto person = scene.create_npc_object(model, model);
    person->set_transform(at);
    scene.add_interactive_object(*person);
    return person;
  };
  // Where the lessons leave the sheriff, and a visitor on the road in front.
  const auto sheriff = stand("sheriff_1", {29, 2.5});
  const auto visitor = stand("jill_1", {27, -3});
  game.get<standin::camera>().set_scroll_pos(sign_at);
  game.run_for(1s);

  recording_canvas canvas;
  game.get<standin::screen>().paint(canvas);
  const std::size_t sign = canvas.first(game.server().home().name);
  EXPECT_LT(canvas.first("🤠"), sign);
  EXPECT_LT(canvas.first("📬"), sign);
  EXPECT_LT(sign, canvas.first("👩‍🦰"));
  EXPECT_LT(canvas.first("👩‍🦰"), canvas.drawings.size());
  game.picture("farm_sign_with_people");
}

}  // namespace
}  // namespace brek::test
