#include "fuzz/fuzzing.h"
#include "game/start_game.h"
#include "standin/windows/fixed_metrics.h"
#include "support/game_driver.h"

namespace brek::test {

// A farm that the server accepts also has to load and run.
void fuzz(std::string_view input) {
  read_fuzzed_json(input, [](const standin::data_node& file) {
    standin::server host(bundle_content(), file, 1);
    standin::log_book log;
    const standin::fixed_metrics metrics;
    standin::engine game(host, profile_of(device_kind::phone), metrics, log, start_game);
    for (int frame = 0; frame < 220; ++frame) game.step(1s);
  });
}

}  // namespace brek::test
