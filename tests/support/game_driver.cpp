/*
 * Runs the real game layer against a server held in memory, one 20 ms frame at a time, and gathers
 * what goes wrong on the way. The constructor sets up the server, lets the test change it and only
 * then builds the engine over it; every wait is a loop of step() that looks at its condition
 * between frames. The log's callback feeds errors_, the checks of the screen and restart() feed
 * flaws_, and problems() merges both with what is wrong at that moment.
 */
#include "support/game_driver.h"

#include <cstdlib>

#include "desktop/bundle_folder.h"
#include "desktop/painter.h"
#include "engine/concat.h"
#include "engine/game_state.h"
#include "game/start_game.h"
#include "standin/client/server_link.h"
#include "standin/resources/localization.h"
#include "standin/scene/farm_view.h"
#include "standin/thread_scheduler.h"
#include "standin/windows/engine_dialogs.h"
#include "standin/windows/fixed_metrics.h"

namespace brek::test {
namespace {

const char* gallery_folder() { return std::getenv("BREK_GALLERY"); }

void collect_flaws(const standin::node& view, std::vector<std::string>& flaws) {
  // A hidden node ends the walk for its whole subtree, so a missing picture or text counts only
  // where it could be seen.
  if (!view.visible()) return;
  if (!view.texture_name().empty() && !view.has_image()) {
    flaws.push_back(concat(view.path(), " shows the unknown picture ", view.texture_name()));
  }
  if (view.caption().starts_with('*'))
    flaws.push_back(concat(view.path(), " shows the key ", view.caption()));
  for (const auto& child : view.children()) collect_flaws(*child, flaws);
}

}  // namespace

const standin::content& bundle_content() {
  static const standin::content data(desktop::bundle_folder());
  return data;
}

game_driver::game_driver(game_setup setup)
    : lessons_(setup.lessons),
      device_(profile_of(setup.device)),
      painter_(gallery_folder() ? std::make_unique<desktop::painter>(device_) : nullptr),
      server_(bundle_content(), bundle_content().bundle().read_json("farms/" + setup.farm + ".json"),
              setup.seed) {
  // Set before start(), so that error lines logged while the farm loads are kept too. The line is
  // copied, since the view need not outlive the call.
  log_.on_error = [this](std::string_view line) { errors_.emplace_back(line); };
  dispatch(setup.prepare, server_);
  start();
}

// Defined here because the header only declares the painter, and unique_ptr needs the complete
// type to delete it.
game_driver::~game_driver() = default;

void game_driver::start() {
  static const standin::fixed_metrics fixed;
  engine_ = std::make_unique<standin::engine>(server_, device_, painter_ ? painter_->metrics() : fixed, log_,
                                              start_game);
  // Has to be set before run_until(), which steps the first frames.
  get<standin::engine_dialogs>().intro_movie_playing = !lessons_;
  run_until([this] { return !engine().native().loader_active(); }, "the farm to load");
}

void game_driver::restart() {
  // The missing keys are held by a part of the engine and would be lost with it, so they are saved
  // first.
  for (const auto& key : get<standin::localization>().missing_keys()) flaws_.push_back("no text for " + key);
  // Without this, start() would build the new engine while the old one still stood on the same
  // server.
  engine_.reset();
  start();
}

void game_driver::step() {
  engine_->step(frame);
  if (after_frame) after_frame();
}

void game_driver::run_for(seconds time) {
  // Rounds up to whole frames: 50 ms takes three steps, at 0, 20 and 40, and so lasts 60 ms. Zero
  // takes none.
  for (milliseconds passed{}; passed < std::chrono::round<milliseconds>(time); passed += frame) step();
}

void game_driver::run_until(const std::function<bool()>& condition, std::string_view what, seconds limit) {
  // The condition is tested before each step and once more at the limit, so one that already holds
  // costs no frame.
  for (milliseconds passed{}; !condition(); passed += frame) {
    if (passed < limit) {
      step();
      continue;
    }
    std::string message = concat("waited in vain for ", what);
    for (const auto& wait : get<standin::thread_scheduler>().describe_waits())
      message += "\n  a task waits at " + wait;
    throw std::runtime_error(message);
  }
}

void game_driver::settle() {
  run_until([this] { return get<standin::server_link>().is_idle() && !engine().native().loader_active(); },
            "the server's answers");
  step();
}

void game_driver::set_count(const std::string& type_name, int units) {
  server_.home().stock[type_name] = units;
  server_.changed();
}

bool game_driver::take_error(std::string_view text) {
  // Every matching line goes, not just the first. An empty text is found in every line and so
  // empties the list.
  return std::erase_if(errors_,
                       [&](const std::string& line) { return line.find(text) != std::string::npos; }) > 0;
}

void game_driver::inspect_screen() {
  auto& windows = get<standin::screen>();
  collect_flaws(windows.desktop(), flaws_);
  collect_flaws(windows.top_desktop(), flaws_);
}

std::vector<std::string> game_driver::problems() {
  inspect_screen();
  // The set sorts the lines and drops repeats: a flaw met at ten presses is reported once.
  std::set<std::string> found(flaws_.begin(), flaws_.end());
  for (const auto& line : errors_) found.insert("error: " + line);
  for (const auto& key : get<standin::localization>().missing_keys()) found.insert("no text for " + key);
  if (!get<standin::farm_view>().held().empty()) found.insert("a reward is still held");
  return {found.begin(), found.end()};
}

void game_driver::picture(std::string_view name) {
  inspect_screen();
  if (!painter_) return;
  painter_->paint(get<standin::screen>());
  painter_->write_png(concat(gallery_folder(), "/", name, is_tablet() ? "_tablet" : "_phone", ".png"));
}

}  // namespace brek::test
