/*
 * Turns paths of tags into widgets and a player's gestures into touches on the screen. find()
 * resolves a path over the node tree, reach() makes sure that a finger at the widget's centre
 * would land on it, and tap() passes that point on to press() and release(). Each of these two
 * steps a frame, so the game has handled one touch before the next one comes.
 */
#include "engine/concat.h"
#include "standin/scene/field_input.h"
#include "standin/windows/edit_node.h"
#include "standin/windows/escape_key.h"
#include "support/game_driver.h"

namespace brek::test {
namespace {

using standin::node;

// From front to back, as a player sees them.
node* search(node& from, std::string_view path, bool shown_only) {
  // A matched tag uses up one part of the path, and any number of levels may lie between two
  // parts. For "a/b", a child tagged a is searched for "b"; if that fails, the whole "a/b" is
  // tried again below the same child, so an a nested deeper can still match.
  const auto slash = path.find('/');
  for (auto child = from.children().rbegin(); child != from.children().rend(); ++child) {
    node& each = **child;
    if (shown_only && !each.visible()) continue;
    if (each.tag() == path.substr(0, slash)) {
      if (slash == std::string_view::npos) return &each;
      if (node* found = search(each, path.substr(slash + 1), shown_only)) return found;
    }
    if (node* found = search(each, path, shown_only)) return found;
  }
  return nullptr;
}

}  // namespace

ref<widget> game_driver::find(std::string_view path) {
  // Starting at the parent brings in the desktop itself and whatever lies beside it.
  node& root = *get<standin::screen>().desktop().parent_node();
  node* found = search(root, path, true);
  // Hidden widgets are looked at only when no visible one matches.
  if (!found) found = search(root, path, false);
  return found ? ref<widget>(*found) : nullptr;
}

widget& game_driver::at(std::string_view path) {
  const auto found = find(path);
  if (!found) throw std::runtime_error(concat("there is no widget ", path));
  return *found;
}

bool game_driver::shown(std::string_view path) {
  const auto found = find(path);
  return found && standin::node_of(*found).is_shown();
}

int game_driver::open_dialog_count() { return static_cast<int>(get<standin::screen>().dialogs().size()); }

screen_point game_driver::reach(std::string_view path) {
  if (!shown(path)) throw std::runtime_error(concat(path, find(path) ? " is hidden" : " does not exist"));
  auto& windows = get<standin::screen>();
  const node& target = standin::node_of(at(path));
  const screen_point point = target.screen_rect().center();
  if (!windows.desktop().rect().contains(point)) throw std::runtime_error(concat(path, " is off the screen"));

  const node* hit = windows.hit_test(point);
  // A hit on something inside the target counts as well, such as a label that lies on a button.
  if (!hit || !hit->is_within(target)) {
    throw std::runtime_error(concat("a touch on ", path, " hits ", hit ? hit->path() : "nothing"));
  }
  return point;
}

void game_driver::tap(std::string_view path) { tap_at(reach(path)); }

void game_driver::tap_at(screen_point point) {
  press(point);
  release(point);
}

void game_driver::tap_beside(std::string_view path) {
  const rectangle covered = standin::node_of(at(path)).screen_rect();
  const screen_size size = device_.screen;
  // The corners lie one unit inside the edges and are tried in this order: on a screen of 100 by
  // 50 they are (1, 1), (99, 1), (1, 49) and (99, 49).
  for (const screen_point corner :
       {screen_point{1, 1}, {size.w - 1, 1}, {1, size.h - 1}, {size.w - 1, size.h - 1}}) {
    if (!covered.contains(corner)) return tap_at(corner);
  }
  throw std::runtime_error(concat(path, " covers the whole screen"));
}

void game_driver::press(screen_point point) {
  // Checks the screen before the touch can change it, so flaws are noted on each screen a test
  // touches.
  inspect_screen();
  get<standin::screen>().touch().press(point);
  step();
}

void game_driver::move(screen_point point) {
  get<standin::screen>().touch().move(point);
  step();
}

void game_driver::release(screen_point point) {
  get<standin::screen>().touch().release(point);
  step();
}

void game_driver::drag(screen_point from, screen_point to) {
  constexpr int steps = 10;
  press(from);
  // From 0 to 200 the finger moves to 20, 40 and so on up to 200, so the last move already rests
  // on the release point. With press and release a drag takes 12 frames.
  for (int done = 1; done <= steps; ++done) move(from + (to - from) * (static_cast<double>(done) / steps));
  release(to);
}

void game_driver::tap_object(std::string_view type_name) {
  const auto objects = engine().field().get_objects_by_type_name(type_name);
  if (objects.empty()) throw std::runtime_error(concat("there is no ", type_name, " on the field"));
  const field_object object = objects.front();
  auto& view = get<standin::camera>();
  view.focus_on_object(object);
  // The object's rectangle and the hit below depend on where the camera stands, so it is brought
  // up to date first.
  view.force_update();

  const screen_point point = view.get_screen_rect(object).center();
  const field_object* hit = get<standin::field_input>().object_at(point);
  // Only the first object of the type is tried: when it is covered this throws, even if another
  // one lies free.
  if (!hit || hit->id != object.id) throw std::runtime_error(concat("the ", type_name, " is covered"));
  tap_at(point);
}

void game_driver::tap_world(world_position position) {
  auto& view = get<standin::camera>();
  view.set_scroll_pos({position.x, position.y});
  tap_at(view.world_to_screen(position));
}

void game_driver::press_escape() {
  standin::press_escape(get<standin::screen>());
  step();
}

void game_driver::type_text(std::string_view text) {
  get<standin::screen>().focus->type(text);
  step();
}

// All the deletions fall into one frame. A count of zero or less deletes nothing but still steps.
void game_driver::press_backspace(int times) {
  while (times-- > 0) get<standin::screen>().focus->erase_last();
  step();
}

void game_driver::hide_keyboard() {
  get<standin::screen>().focus->hide_keyboard();
  step();
}

}  // namespace brek::test
