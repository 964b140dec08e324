#include "support/whole_tutorial.h"

#include "engine/game_state.h"
#include "field/boatman/npc_fisher.h"
#include "standin/windows/screen.h"
#include "support/field_actors.h"
#include "tutorial/stages.h"

namespace brek::test {
namespace {

// Longer than a lesson waits before it brings up its pointer for a window (the newspaper's 3 s), so that the
// reader does not close the window in the frame in which the pointer would have come.
constexpr seconds reading_time = 3.5s;

class reader {
 public:
  explicit reader(game_driver& game) : game_(game), since_(game.server().now()) {}

  bool operator()() {
    const seconds now = game_.server().now();
    if (call_boatman(now)) return true;
    if (!is_on_its_own()) since_ = now;
    if (now - since_ < reading_time) return false;
    since_ = now;
    return name_farm() || choose_item() || choose_goods() || close_window() || tap_if_free("button_home");
  }

 private:
  // In a window or on a farm out of which no pointer leads.
  bool is_on_its_own() {
    const int pointed_windows = tutorial_of(game_).ctx.cursor.animating() ? 1 : 0;
    const bool is_astray = !game_.engine().native().is_user_xml() && !tutorial_of(game_).is_active();
    return game_.open_dialog_count() > pointed_windows || is_astray;
  }

  // Whoever has closed the boatman's window, or been refused there, has to open it again without a pointer.
  bool call_boatman(seconds now) {
    const bool awaits_orders = current_row(game_) == stage_count && game_.open_dialog_count() == 0 &&
                               tutorial_of(game_).ctx.actors.npc_fisher.is_stay();
    if (!awaits_orders) moored_since_ = now;
    if (now - moored_since_ < 4 * reading_time) return false;
    moored_since_ = now;
    tap_actor(game_, "boatman");
    return true;
  }

  bool name_farm() {
    if (!game_.shown("ui_name_your_farm/edit_name")) return false;
    game_.press_backspace(static_cast<int>(game_.caption("edit_name").size()));
    game_.type_text("Willow Creek");
    game_.tap("ui_name_your_farm/close_button");
    return true;
  }

  bool choose_item() {
    if (!game_.find("search_btn")) return false;
    if (!tap_if_free("barn_button")) return false;  // This scrolls the list back to its top.
    game_.tap("cell_0/item_1");
    game_.tap("search_btn");
    return true;
  }

  // Without the coins for the first box, the goods are refused, which ends the lesson too.
  bool choose_goods() {
    if (!game_.shown("ui_main_hunter/box_1/big_btn")) return false;
    const bool affordable = game_.count("coins") >= std::stoi(game_.caption("ui_main_hunter/box_1/count"));
    return tap_if_free(affordable ? "ui_main_hunter/box_1/big_btn" : "ui_main_hunter/cancel_btn");
  }

  bool close_window() {
    return tap_if_free("close_button") || tap_if_free("ui_message_box/btn1") || tap_if_free("btn3");
  }

  bool tap_if_free(std::string_view path) {
    if (!game_.shown(path)) return false;
    const standin::node& button = standin::node_of(game_.at(path));
    const standin::node* hit = game_.get<standin::screen>().hit_test(button.screen_rect().center());
    if (!hit || !hit->is_within(button)) return false;
    game_.tap(path);
    return true;
  }

  game_driver& game_;
  seconds since_;
  seconds moored_since_ = since_;
};

}  // namespace

follower reading_follower(game_driver& game) {
  follower player(game);
  player.also = reader(game);
  return player;
}

void play_whole_tutorial(game_driver& game) {
  reading_follower(game).play_to_row(stage_count + 1);
  game.settle();
}

}  // namespace brek::test
