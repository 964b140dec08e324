/*
 * Flies the guide along a flight read from the input for three seconds, then checks that the
 * camera still gives finite coordinates.
 */
#include <cmath>

#include "fuzz/fuzzing.h"
#include "standin/guidance/guide.h"
#include "support/game_driver.h"

namespace brek::test {

void fuzz(std::string_view input) {
  // One game serves all inputs, so the camera keeps what earlier flights did to it.
  static game_driver game;
  auto& pilot = game.get<standin::guide>();
  read_fuzzed_json(input, [&](const standin::data_node& flight) {
    pilot.fly(flight);
    for (int frame = 0; frame < 10; ++frame) pilot.update(300ms);
  });
  const screen_point origin = game.get<standin::camera>().world_to_screen({});
  require(std::isfinite(origin.x + origin.y));
}

}  // namespace brek::test
