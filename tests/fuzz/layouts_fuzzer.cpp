/*
 * Builds the input as a layout on a tablet's top desktop, hit-tests its center and destroys it
 * again.
 */
#include "fuzz/fuzzing.h"
#include "standin/windows/layout_factory.h"
#include "standin/windows/screen.h"
#include "support/game_driver.h"

namespace brek::test {

void fuzz(std::string_view input) {
  // Shared by all inputs, so each layout built has to be destroyed.
  static game_driver game({.device = device_kind::tablet});
  auto& windows = game.get<standin::screen>();
  read_fuzzed_json(input, [&](const standin::data_node& layout) {
    standin::node& built = game.get<standin::layout_factory>().build(layout, windows.top_desktop());
    windows.hit_test(built.screen_rect().center());
    built.destroy();
  });
  windows.end_frame();
}

}  // namespace brek::test
