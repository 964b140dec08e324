/*
 * Reads the command line, builds the server, the painter and the engine, and plays either in a
 * window or as a timed run that ends in a PNG. The locals of play depend on their order, since
 * later ones are built from earlier ones and are destroyed first. Exceptions travel up to main,
 * which turns them into a message and an exit code.
 */
#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <limits>

#include "desktop/bundle_folder.h"
#include "desktop/game_window.h"
#include "engine/game_state.h"
#include "game/start_game.h"
#include "standin/server/server.h"
#include "standin/windows/screen.h"

namespace brek::desktop {
namespace {

struct options {
  std::string device = "phone";
  std::string farm = "new";
  std::uint64_t seed = 1;
  std::string screenshot;
};

// CLI11 reads an unsigned number with strtoull, which takes "-1" and wraps a long one round.
CLI::Validator whole_seed() {
  return {[](const std::string& text) -> std::string {
            std::uint64_t value = 0;
            const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
            // An empty answer tells CLI11 that the value is accepted. The check of the end refuses
            // "12x", where the number stops before the x; a minus sign or an overflow already
            // fails in from_chars.
            if (failure == std::errc{} && end == text.data() + text.size()) return "";
            return (text.empty() ? "an empty text" : text) + " is not a whole number from 0 to " +
                   std::to_string(std::numeric_limits<std::uint64_t>::max());
          },
          ""};
}

// CLI11 keeps references to the fields, so `chosen` must live until the parse is over. An option
// that is not given leaves its default.
void describe_options(CLI::App& app, options& chosen) {
  app.add_option("--device", chosen.device, "The screen to play on")
      ->check(CLI::IsMember({"phone", "tablet"}));
  app.add_option("--farm", chosen.farm, "The farm to start from")->type_name("new|grown|FILE");
  app.add_option("--seed", chosen.seed, "The same seed and input give the same game")
      ->type_name("N")
      ->check(whole_seed());
  app.add_option("--screenshot", chosen.screenshot,
                 "Play ten seconds without a display, write a PNG and exit")
      ->type_name("FILE");
}

standin::data_node read_farm(const standin::content& data, const std::string& farm) {
  // Just these two names mean a bundled farm. Other values are paths, so a file named "new" has to
  // be given as "./new".
  const bool bundled = farm == "new" || farm == "grown";
  return bundled ? data.bundle().read_json("farms/" + farm + ".json") : standin::read_json_file(farm);
}

// Empty when the user has no configuration folder.
std::string preferences_folder() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // A variable that is set but empty counts as unset. XDG_CONFIG_HOME wins over HOME: "/cfg" gives
  // "/cfg/brek".
  if (config && *config) return std::string(config) + "/brek";
  const char* home = std::getenv("HOME");
  return home && *home ? std::string(home) + "/.config/brek" : "";
}

void take_screenshot(standin::engine& game, painter& picture, const std::string& path) {
  // Fixed steps instead of the clock make the played time independent of the machine's speed.
  constexpr milliseconds frame = 20ms;
  while (game.get<game_state>().loader_active()) game.step(frame);
  // Counted from the end of loading: 500 steps of 20 ms.
  for (milliseconds played{}; played < 10s; played += frame) game.step(frame);
  picture.paint(game.get<standin::screen>());
  picture.write_png(path);
}

void play(const options& chosen) {
  auto device =
      profile_of(chosen.device == "phone" ? standin::device_kind::phone : standin::device_kind::tablet);
  *device.preferences = standin::preference_store(preferences_folder());
  const standin::content data(bundle_folder());
  standin::server host(data, read_farm(data, chosen.farm), chosen.seed);
  standin::log_book log;
  // In place before the engine is given the log, so that errors during its start can be printed
  // too.
  log.on_error = [](std::string_view line) { std::cerr << line << '\n'; };
  painter picture(device);
  standin::engine game(host, device, picture.metrics(), log, start_game);
  chosen.screenshot.empty() ? run_in_window(game, picture)
                            : take_screenshot(game, picture, chosen.screenshot);
}

}  // namespace
}  // namespace brek::desktop

int main(int argc, char** argv) {
  brek::desktop::options chosen;
  CLI::App app("Brek: a farm on the frontier.", "brek");
  try {
    describe_options(app, chosen);
    app.parse(argc, argv);
    brek::desktop::play(chosen);
    return 0;
  } catch (const CLI::CallForHelp& help) {
    // CLI11 reports a request for help as an exception; exit prints the text and gives the code.
    // This handler must come first, because the next one would catch it as well.
    return app.exit(help);
  } catch (const std::exception& failure) {
    // Wrong options, an unreadable farm and a missing display all end here.
    std::cerr << "brek: " << failure.what() << '\n';
    return 1;
  }
}
