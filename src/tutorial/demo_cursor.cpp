/*
 * Builds demonstrations out of commands to a single cursor widget, which is looked up on the top
 * desktop by its layout name instead of being kept here. Queue mode, switched on when the widget
 * is built, makes the commands wait their turn, so a method returns at once and the movement plays
 * out later. Repeating demonstrations go through one helper that wraps their commands in an
 * endless cycle. The stops, the removal and the full demonstrations count up a shared number, by
 * which callers can tell whether theirs still runs.
 */
#include "tutorial/demo_cursor.h"

#include "engine/device.h"
#include "engine/devlog.h"
#include "engine/windows.h"

namespace brek {
namespace {

constexpr std::string_view cursor_layout = "tutorial_cursor";
constexpr seconds unfade_time = 0.375s;
constexpr seconds fade_time = 0.75s;
constexpr seconds trail_fade_time = 0.375s;
constexpr seconds flight_time = 0.6s;
constexpr seconds press_time = 0.05s;

// Only a drag leaves a trail to clear, so a plain tap passes false.
void animate_cursor_move_out(cursor_widget& cursor, bool hide_drawing_area) {
  if (hide_drawing_area) cursor.fade_drawing(trail_fade_time, true);
  cursor.fade_cursor(fade_time);
  cursor.offset(cursor.click_offset(), 1.125s);
}

void tap(cursor_widget& cursor) {
  cursor.press(press_time);
  cursor.play_animation("touch");
  cursor.release(press_time);
  animate_cursor_move_out(cursor, false);
}

// Ends a drag. The caller must have queued the press and begin_drawing before it.
void let_go(cursor_widget& cursor) {
  cursor.end_drawing();
  cursor.release(press_time);
  animate_cursor_move_out(cursor, true);
}

}  // namespace

// No reference is kept between calls, so a cursor that has gone is simply not found, and
// get_cursor builds another.
ref<cursor_widget> demo_cursor::find() const {
  return services_.windows().top_desktop().find<cursor_widget>(cursor_layout);
}

ref<cursor_widget> demo_cursor::get_cursor() {
  if (auto cursor = find()) {
    services_.devlog().print("[utils:get_cursor] cursor already exists");
    return cursor;
  }
  services_.devlog().print("[utils:get_cursor] create a new cursor");
  auto cursor = services_.json_ui_manager()
                    .create_from_resource(cursor_layout, services_.windows().top_desktop())
                    .as<cursor_widget>();
  if (!cursor) {
    services_.devlog().error("[utils:get_cursor] cursor is undefined");
    return {};
  }
  cursor->begin_config();
  cursor_action touch = cursor->play_animation("touch");
  cursor->end_config();
  cursor->set_downtime_action(std::move(touch), 3s);
  // Comes after the setup above. The methods that issue several commands in a row count on it.
  cursor->queue_mode_on();
  return cursor;
}

// Uses find, so that no cursor is built just to be destroyed. The number goes up even when there
// is none.
void demo_cursor::destroy() {
  ++demonstration_;
  if (const auto cursor = find()) cursor->destroy();
}

// Builds the cursor when there is none, and leaves it hidden and faded. A repeating demonstration
// then shows it again, and its unfade_cursor brings it back into view.
void demo_cursor::stop_and_hide_cursor() {
  ++demonstration_;
  const auto cursor = get_cursor();
  if (!cursor) return;
  cursor->hide_cursor(true);
  cursor->stop();
  cursor->fade_cursor(0s, true);
}

void demo_cursor::stop_at_once() {
  ++demonstration_;
  const auto cursor = find();
  if (!cursor) return;
  // With queue mode on, the commands below would wait behind a cycle that never ends. It has to be
  // switched on again afterwards, or the next demonstration's steps would not wait for one
  // another.
  cursor->queue_mode_off();
  cursor->stop();
  cursor->hide_cursor();
  cursor->call("release_tool");
  cursor->queue_mode_on();
}

void demo_cursor::raise() {
  if (const auto cursor = find()) cursor->raise();
}

void demo_cursor::wait(seconds time) {
  if (const auto cursor = get_cursor()) cursor->wait(time);
}

bool demo_cursor::animating() const {
  const auto cursor = find();
  return cursor && cursor->animating();
}

// The offset doubles on a tablet. From (500, 300), top_right_point_of gives (700, 400) on a phone
// and (900, 500) on a tablet.
screen_point demo_cursor::away_from(screen_point point, screen_point phone_offset) const {
  return point + phone_offset * (services_.device().is_tablet ? 2 : 1);
}

screen_path demo_cursor::generate_arc_path(screen_point from, screen_point to) const {
  return services_.guidance().generate_arc_path(from, to);
}

// The flight takes the same time over any distance, so a longer arc is flown faster.
void demo_cursor::fly(cursor_widget& cursor, screen_point from, screen_point to) const {
  cursor.move_by_path(generate_arc_path(from, to), flight_time, false, true);
}

// Calls the commands once, to fill the cycle; it is the queued steps that repeat, not the call.
// Points are therefore fixed when the demonstration begins, and what the lambdas capture by
// reference has to live only until this returns.
template <class Commands>
void demo_cursor::repeat(Commands commands) {
  ++demonstration_;
  const auto cursor = get_cursor();
  if (!cursor) return;
  if (!cursor->visible()) cursor->show_cursor();
  cursor->begin_cycle(cursor_widget::for_ever);
  commands(*cursor);
  cursor->end_cycle();
}

void demo_cursor::animate_cursor_pointing(screen_point from, screen_point to) {
  repeat([&](cursor_widget& cursor) {
    cursor.unfade_cursor(unfade_time);
    fly(cursor, from, to);
    tap(cursor);
    cursor.wait(0.5s);
  });
}

// Adds to the queue without changing the demonstration number, so the owner of the running
// demonstration still sees it as its own.
void demo_cursor::animate_cursor_pointing_single() {
  if (const auto cursor = get_cursor()) tap(*cursor);
}

// Has no cycle, so a caller can wait for animating() to turn false, which an endless demonstration
// would not allow.
void demo_cursor::animate_one_tap(screen_point target) {
  ++demonstration_;
  const auto cursor = get_cursor();
  if (!cursor) return;
  cursor->wait(0.12s);
  cursor->show_cursor(true);
  cursor->unfade_cursor(unfade_time);
  fly(*cursor, top_right_point_of(target), target);
  tap(*cursor);
  cursor->wait(0.5s);
}

void demo_cursor::animate_tap_and_put(screen_point item, screen_point field) {
  repeat([&](cursor_widget& cursor) {
    cursor.unfade_cursor(unfade_time);
    fly(cursor, top_right_point_of(item), item);
    cursor.press(press_time);
    cursor.wait(0.375s);
    // Begun only at the item, so that the trail covers the drag and not the flight to it.
    cursor.begin_drawing();
    fly(cursor, item, field);
    let_go(cursor);
  });
}

// Unlike animate_tap_and_put, skips the flight to the item: the cursor is pressed before it fades
// in.
void demo_cursor::animate_put(screen_point item, screen_point field) {
  repeat([&](cursor_widget& cursor) {
    cursor.press(press_time);
    cursor.begin_drawing();
    cursor.unfade_cursor(unfade_time);
    fly(cursor, item, field);
    let_go(cursor);
  });
}

void demo_cursor::animate_tap_and_hold(screen_point from, screen_point item) {
  // Outside the cycle, so the repeats do not jump back to this point.
  if (const auto cursor = get_cursor()) cursor->set_position_on_point({0, 0});
  repeat([&](cursor_widget& cursor) {
    cursor.unfade_cursor(unfade_time);
    fly(cursor, from, item);
    cursor.press(press_time);
    cursor.play_animation("long_touch");
    cursor.wait(3s);
    cursor.release(0.1s);
  });
}

void demo_cursor::make_cursor_animation_on_items(const items_animation& config) {
  repeat([&](cursor_widget& cursor) {
    cursor.show_cursor();
    cursor.unfade_cursor(unfade_time);
    cursor.move_by_path(config.cursor_path1, 0.75s, false, true);
    cursor.attach_widget(config.item_widget);
    cursor.call("catch_tool");
    cursor.begin_drawing();
    // Two or more points are swept in config.time. A single point is reached straight in 0.525s,
    // whatever that time is. With none, the tool is picked up and let go on the spot.
    if (config.cursor_path2.size() > 1) cursor.move_by_path(config.cursor_path2, config.time, true, true);
    if (config.cursor_path2.size() == 1) cursor.move_to_point(config.cursor_path2.front(), 0.525s);
    cursor.end_drawing();
    cursor.fade_drawing(trail_fade_time);
    cursor.call("release_tool");
    // The tool is let go within the round, since the next round attaches it again.
    cursor.release_attached();
    cursor.fade_cursor(fade_time);
    cursor.wait(2.25s);
  });
}

}  // namespace brek
