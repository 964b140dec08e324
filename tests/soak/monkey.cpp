/*
 * Picks random gestures and random places for them, all drawn from the shared dice, so that a seed
 * repeats them. act() chooses the gesture, any_target() chooses between a blind point, something
 * on the field and a widget. Widgets are found by walking the node tree and hit-testing, field
 * targets by panning the camera to them.
 */
#include "soak/monkey.h"

#include "engine/quests.h"
#include "standin/scene/camera.h"
#include "standin/scene/field_mirror.h"
#include "support/field_actors.h"

namespace brek::test {
namespace {

using standin::node;

// A hidden view ends the walk for its children too. A view counts when its center is on the screen
// and the hit test there returns this very view, which leaves out those covered by others.
void collect_points(const standin::screen& windows, const node& view, std::vector<screen_point>& points) {
  if (!view.visible()) return;
  const screen_point center = view.screen_rect().center();
  const screen_size size = windows.device().screen;
  if (rectangle{0, 0, size.w, size.h}.contains(center) && windows.hit_test(center) == &view)
    points.push_back(center);
  for (const auto& child : view.children()) collect_points(windows, *child, points);
}

}  // namespace

void monkey::act() {
  const int roll = dice_.between(1, 100);
  // Without a focused input these rolls fall through to the tap, which then gets 75 of 100 instead
  // of 45.
  if (roll <= 30 && game_.get<standin::screen>().focus) return use_keyboard();
  if (roll <= 75) return game_.tap_at(any_target());
  if (roll <= 80) return hold(any_target());
  if (roll <= 95) return game_.drag(any_target(), anywhere());

  // A hasty double tap, which is quicker than the server.
  const screen_point point = any_target();
  game_.tap_at(point);
  game_.tap_at(point);
}

void monkey::tap_a_widget() {
  const auto points = widget_points();
  game_.tap_at(points.empty() ? anywhere() : dice_.pick(points));
}

screen_point monkey::any_target() {
  const int roll = dice_.between(1, 100);
  if (roll <= 8) return anywhere();
  // Field targets make sense just when neither a dialog nor a tutorial quest is in the way.
  // Otherwise rolls 9 to 100 all go to the widgets.
  const bool field_is_free =
      game_.open_dialog_count() == 0 && !game_.engine().quests_processor().is_tutorial_mode();
  if (roll <= 70 && field_is_free) return look_at_something();
  const auto points = widget_points();
  return points.empty() ? anywhere() : dice_.pick(points);
}

screen_point monkey::anywhere() {
  const screen_size size = game_.get<standin::screen>().device().screen;
  // The factor ends at 999 of 1000, so the point never lies on the right or bottom edge: a width
  // of 1000 gives 999 at most.
  return {size.w * dice_.between(0, 999) / 1000, size.h * dice_.between(0, 999) / 1000};
}

std::vector<screen_point> monkey::widget_points() {
  auto& windows = game_.get<standin::screen>();
  std::vector<screen_point> points;
  // Starts at the desktop's parent, so that its siblings are searched as well.
  collect_points(windows, *windows.desktop().parent_node(), points);
  return points;
}

// Pans to an object or an actor, and gives its point on the screen.
screen_point monkey::look_at_something() {
  auto& view = game_.get<standin::camera>();
  std::vector<screen_point> points;
  for (const auto& [id, object] : game_.get<standin::field_mirror>().objects()) {
    points.push_back(view.get_screen_rect(object).center());
  }
  // The actors are the interesting targets among so many plots, so each counts twice.
  for (const auto* name :
       {"sheriff", "jill", "country_girl", "townsman", "townswoman", "boatman", "wagon_1", "train_1"}) {
    if (const auto found = find_actor(game_, name))
      points.insert(points.end(), 2, view.world_to_screen(found->body_position()));
  }
  if (points.empty()) return anywhere();
  // The choice is kept as a place in the world, because scrolling moves it on the screen. The
  // point to touch is worked out again after the scroll.
  const world_position ground = view.screen_to_world(dice_.pick(points));
  view.set_scroll_pos(ground);
  return view.world_to_screen(ground);
}

void monkey::hold(screen_point point) {
  game_.press(point);
  game_.run_for(milliseconds(dice_.between(300, 2500)));
  // Half of the holds let go where they began, the others after a move.
  if (dice_.between(0, 1) == 0) point = anywhere();
  game_.move(point);
  game_.release(point);
}

void monkey::use_keyboard() {
  // Format specifiers, Cyrillic letters, a lone blank and a character of four UTF-8 bytes try the
  // text handling. Rolls 3 and 4 both type, which makes it half of the cases.
  constexpr std::string_view texts[] = {"Acres", "%s%n", "Ферма", " ", "🐄"};
  const int roll = dice_.between(1, 4);
  if (roll == 1) return game_.press_backspace(dice_.between(1, 30));
  if (roll == 2) return game_.hide_keyboard();
  game_.type_text(dice_.pick(texts));
}

}  // namespace brek::test
