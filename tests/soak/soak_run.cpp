/*
 * Plays one seeded game for ten minutes of server time with slow and refused answers, restarts and
 * visits, and then checks that it comes to rest. Turns go to the monkey, the follower or a fault,
 * and observe() checks the game after each. Once the trouble is lifted, the tutorial must finish,
 * the dialogs must close and the field must take a tap, in this order. A failed check throws,
 * which ends the run.
 */
#include "soak/soak_run.h"

#include <cxxabi.h>

#include "engine/concat.h"
#include "engine/game_state.h"
#include "engine/quests.h"
#include "standin/client/network_accounts.h"
#include "standin/scene/field_input.h"
#include "standin/windows/dialog_node.h"
#include "support/follower.h"
#include "support/new_farm.h"
#include "support/whole_tutorial.h"
#include "tutorial/stages.h"

namespace brek::test {
namespace {

void require(bool condition, const std::string& failure) {
  if (!condition) throw std::runtime_error(failure);
}

std::string module_name(standin::dialog_node& dialog) {
  const dialog_hooks& script = dialog.scripting_object();
  // __cxa_demangle allocates its result with malloc, so it has to go back through free.
  const std::unique_ptr<char, decltype(&std::free)> type(
      abi::__cxa_demangle(typeid(script).name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = type.get();
  // Keeps what follows the last colon, so "a::b::shop" gives "shop". For a name without a colon
  // rfind() returns npos, and adding 1 wraps to 0, which keeps the whole name.
  return name.substr(name.rfind(':') + 1);
}

// The one that a touch meets.
ref<standin::dialog_node> front_dialog(standin::screen& windows) {
  // The top desktop lies over the other one, and later children over earlier ones, hence the
  // reverse walk. The result is empty when no dialog is there.
  for (standin::node* desktop : {&windows.top_desktop(), &windows.desktop()}) {
    for (auto child = desktop->children().rbegin(); child != desktop->children().rend(); ++child) {
      if (auto* dialog = dynamic_cast<standin::dialog_node*>(child->get())) return *dialog;
    }
  }
  return {};
}

}  // namespace

// choose_setup() draws from dice_ while game_ is being built, so dice_ has to be declared before
// game_. It also sets is_new_farm_, which no later initializer may overwrite.
soak_run::soak_run(std::uint64_t seed, soak_coverage& coverage)
    : dice_(seed), coverage_(coverage), game_(choose_setup(seed)) {}

// A new farm starts at any row, since ten minutes of this would never reach the late lessons.
game_setup soak_run::choose_setup(std::uint64_t seed) {
  // Row 1 is listed twice and so gets 2 of the 17 chances.
  constexpr int first_rows[] = {1, 1, 5, 7, 9, 11, 12, 14, 16, 17, 18, 20, 22, 23, 24, 25, 26};
  is_new_farm_ = dice_.between(0, 1) == 0;
  game_setup setup = is_new_farm_ ? new_farm_at_row(dice_.pick(first_rows)) : game_setup{.lessons = true};
  setup.device = dice_.between(0, 1) == 0 ? device_kind::phone : device_kind::tablet;
  setup.seed = seed;
  return setup;
}

void soak_run::play() {
  disturb_link();
  // observe() stands in the loop's last part and so runs after each turn, whichever kind it was.
  for (const milliseconds end = game_.server().now() + 10min; game_.server().now() < end; observe()) {
    const int roll = dice_.between(1, 1000);
    if (roll <= 10) {
      // One turn in a hundred is a fault, and three go to the follower on a new farm. On another
      // farm those three go to the monkey.
      cause_fault();
    } else if (roll <= 40 && is_new_farm_) {
      follow_for(whole_seconds(dice_.between(2, 12)));
    } else {
      monkey_.act();
      game_.run_for(milliseconds(dice_.between(0, 700)));
    }
  }

  game_.get<standin::server_link>().trouble = {};
  // Longer than the slowest delay of 5 seconds, so that answers still under way arrive before the
  // final checks.
  game_.run_for(6s);
  if (is_new_farm_) finish_tutorial();
  close_dialogs();
  tap_field();
  for (const auto& problem : game_.problems()) require(false, problem);
}

// Slow answers also overtake each other.
void soak_run::disturb_link() {
  // One answer in five is late by 0.2 to 5 seconds, and one request in eight is refused. A restart
  // in cause_fault() needs this call again, whereas finish_tutorial() restarts after the trouble
  // is over.
  game_.get<standin::server_link>().trouble = [this]() -> standin::link_trouble {
    const bool slow = dice_.between(1, 5) == 1;
    return {.delay = milliseconds(slow ? dice_.between(200, 5000) : 0), .refused = dice_.between(1, 8) == 1};
  };
}

void soak_run::cause_fault() {
  // The repeated entry gets half of the draws.
  constexpr std::string_view owners[] = {"1001", "1001", "1001", "-42", "2001", "2002"};
  constexpr network_id networks[] = {network_id::facebook, network_id::facebook_guest};
  const int roll = dice_.between(1, 3);
  if (roll == 1) {
    game_.restart();
    disturb_link();
  } else if (roll == 2) {
    game_.get<standin::network_accounts>().current = dice_.pick(networks);
  } else if (!game_.engine().quests_processor().is_tutorial_mode()) {
    // A player leaves the farm from the HUD, which a dialog covers.
    const std::string_view owner = dice_.pick(owners);
    if (game_.open_dialog_count() == 0) game_.engine().native().visit_friend(owner);
  }
}

// The follower may find its target covered or moved by what the monkey did, which is no fault of the game.
void soak_run::follow_for(seconds time) {
  const seconds end = game_.server().now() + time;
  try {
    follower(game_).play_until([&] { return game_.server().now() >= end; }, "the end of its turn");
  } catch (const std::runtime_error&) {
    // Lets the game go on by a frame even if the follower failed at once. The checks of observe()
    // lie outside this try, so their failures are not swallowed here.
    game_.step();
  }
}

void soak_run::observe() {
  for (const auto& dialog : game_.get<standin::screen>().dialogs())
    coverage_.dialogs.insert(module_name(*dialog));
  // Rows are noted just while a tutorial is active, so the row after the last lesson does not
  // count as covered.
  if (tutorial_of(game_).is_active()) coverage_.rows.insert(current_row(game_));

  for (const auto& line : game_.log().errors.lines()) require(false, "error: " + line);
  for (const auto& [name, units] : game_.server().home().stock)
    require(units >= 0, "negative balance of " + name);
}

// A lesson whose last request the server refused during the faults ends all the same, and its quest stays
// open; the next start of the farm runs it again.
void soak_run::finish_tutorial() {
  play_whole_tutorial(game_);
  if (game_.engine().quests_processor().is_tutorial_mode()) {
    game_.restart();
    play_whole_tutorial(game_);
  }
  // Rows count from 1 to stage_count, so a finished tutorial stands one past the last.
  require(current_row(game_) > stage_count, concat("the tutorial stopped in row ", current_row(game_)));
  require(!game_.engine().quests_processor().is_tutorial_mode(), "a tutorial quest is still open");
}

void soak_run::close_dialogs() {
  // Closing one dialog can bring up another, so the count is taken anew after the game has settled
  // and run for two more seconds.
  for (int attempt = 0; attempt < 20; ++attempt) {
    game_.settle();
    game_.run_for(2s);
    observe();
    if (game_.open_dialog_count() == 0) return;
    close_front_dialog();
  }
  require(false, module_name(*front_dialog(game_.get<standin::screen>())) + " cannot be closed");
}

void soak_run::close_front_dialog() {
  const auto dialog = front_dialog(game_.get<standin::screen>());
  require(dialog->visible(), module_name(*dialog) + " is hidden and still modal");
  // The close button comes first, then the buttons from the highest number down. A dialog with
  // none of them is left to a random tap on a widget.
  for (const auto* tag : {"close_button", "btn3", "btn2", "btn1"}) {
    if (const auto button = dialog->find_visible_child(tag))
      return game_.tap_at(button->screen_rect().center());
  }
  monkey_.tap_a_widget();
}

// The first taps may only put a tool, the shop or a panel away.
void soak_run::tap_field() {
  // The run may have ended on a friend's farm, and the buildings below are looked up at home.
  game_.engine().native().back_home();
  game_.settle();
  auto& view = game_.get<standin::camera>();
  for (int attempt = 0; attempt < 12 && game_.open_dialog_count() == 0; ++attempt) {
    constexpr std::string_view with_dialog[] = {"big_family_house", "market", "orders_board"};
    // Twelve attempts go round the three buildings, so each can get four taps. The first tap that
    // opens a dialog ends the loop.
    const field_object target =
        game_.engine().field().get_objects_by_type_name(with_dialog[attempt % 3]).front();
    view.focus_on_object(target);
    // Brings the camera up to date before the target's place on the screen is read for the tap.
    view.force_update();
    game_.tap_at(view.get_screen_rect(target).center());
    game_.settle();
  }
  require(game_.open_dialog_count() > 0, "the field takes no tap");
}

}  // namespace brek::test
