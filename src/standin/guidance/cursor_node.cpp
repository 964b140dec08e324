/*
 * Plays an animated hand that moves, presses, carries a widget and draws a trail. Most actions
 * become commands through run, which queues them or carries them out at once, and update advances
 * the queue, the fades and the ripple in each frame. A move fills route_ when it begins and then
 * places the hand along it by share. What the player would see of this is told to watch_.
 */
#include "standin/guidance/cursor_node.h"

#include <algorithm>
#include <cmath>

#include "standin/windows/screen.h"

namespace brek::standin {
namespace {

double distance(screen_point a, screen_point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Goes by length and not by number of points: on legs of 30 and 10, a share of 0.5 leaves 20 to
// walk, which ends two thirds along the first leg. A share of 1 gives the last point exactly. The
// path must not be empty.
screen_point point_along(const screen_path& path, double share) {
  double left = 0;
  for (std::size_t index = 1; index < path.size(); ++index) left += distance(path[index - 1], path[index]);
  left *= share;
  for (std::size_t index = 1; share < 1 && index < path.size(); ++index) {
    const double length = distance(path[index - 1], path[index]);
    // The strict comparison also skips legs of no length, which would divide by zero.
    if (left < length) return path[index - 1] + (path[index] - path[index - 1]) * (left / length);
    left -= length;
  }
  return path.back();
}

// Slow at both ends: 0.25 becomes about 0.16, and 0.5 stays 0.5.
double ease(double share) { return share * share * (3 - 2 * share); }

}  // namespace

void cursor_node::opacity::update(seconds elapsed) {
  // Moves by the elapsed part of the time left, which keeps the fade even. From 0 to 1 in 1 s, a
  // frame of 0.25 s gives 0.25, and the next covers a third of the remaining 0.75 and gives 0.5.
  // With no time left it takes the goal and does not divide.
  value = left <= elapsed ? goal : std::lerp(value, goal, elapsed / left);
  left = std::max(left - elapsed, seconds{});
}

cursor_node::cursor_node(screen& owner, sightings& seen) : node(owner), watch_(seen) {
  owner.keep_updated(*this);
}

void cursor_node::run(cursor_command command) {
  if (configuring_) return;
  if (queueing_) return queue_.add(std::move(command));
  // Outside the queue a command is over at once, whatever its duration: a move lands on its end.
  dispatch(command.begin);
  dispatch(command.advance, 1.0);
}

// The hand keeps its place and opacity, and registered callbacks stay.
void cursor_node::stop() {
  queue_.clear();
  set_pressed(false);
  drop_carried();
  drawing_ = false;
  trail_.clear();
  ripple_ = {0, 0};
  watch_.stops();
}

void cursor_node::update(milliseconds elapsed) {
  // Out of sight, the hand goes to where it will next be seen.
  if (const auto start = opacity_.value == 0 ? queue_.next_jump() : std::nullopt) place(*start);
  queue_.update(elapsed);
  // After the queue, so that a fade begun in this frame already uses the frame's time.
  for (opacity* each : {&opacity_, &trail_opacity_, &ripple_}) each->update(elapsed);
  transform().alpha = opacity_.value;
  watch_.sees_hand(hand_in_sight());
  watch_.sees_trail(trail_.size() > 1 ? std::optional(trail_opacity_.value) : std::nullopt, elapsed);
  if (std::exchange(repeats_seen_, queue_.repeats()) != queue_.repeats()) watch_.begins_again();

  idle_for_ = animating() ? 0s : idle_for_ + elapsed;
  if (!downtime_ || idle_for_ < downtime_->interval) return;
  idle_for_ = 0s;
  start_ripple(downtime_->action.animation);
}

cursor_action cursor_node::play_animation(std::string_view name) {
  cursor_action action{std::string(name)};
  run({[this, action] { start_ripple(action.animation); }});
  return action;
}

void cursor_node::start_ripple(std::string_view animation) {
  // The ripple is an opacity fading from 1 to 0, so update handles it like the other fades.
  ripple_ = {1, 0, animation == "long_touch" ? 3s : 0.5s};
}

void cursor_node::change_visible(bool shown, bool at_once) {
  at_once ? set_visible(shown) : run({[this, shown] { set_visible(shown); }});
}

void cursor_node::fade(opacity& faded, double goal, seconds time, bool in_background) {
  // The lambda may run later and holds faded by reference, so faded has to outlive the queued
  // command.
  const auto begin = [&faded, goal, time] { faded = {time > 0s ? faded.value : goal, goal, time}; };
  // Nothing to wait for, and the next command may depend on it.
  if (time == 0s && !animating()) return begin();
  // In the background the command itself takes no time, so the queue goes on while update finishes
  // the fade.
  run({begin, in_background ? 0s : time});
}

void cursor_node::move_by_path(screen_path path, seconds time, bool from_current, bool eased) {
  if (path.empty()) return;
  const auto begin = [this, path, from_current] {
    route_ = path;
    // The tip is read when the move begins, since commands queued before it may still move the
    // hand.
    if (from_current) route_.insert(route_.begin(), tip());
    began_move();
  };
  // A move from the current place names no jump, because its start is not known yet.
  run({begin, time, [this, eased](double share) { follow_route(eased ? ease(share) : share); },
       from_current ? std::nullopt : std::optional(path.front())});
}

void cursor_node::offset(screen_point vector, seconds time) {
  run({[this, vector] {
         route_ = {tip(), tip() + vector};
         began_move();
       },
       time, [this](double share) { follow_route(share); }});
}

screen_point cursor_node::click_offset() const { return screen_point{20, -20} * screen_.unit(); }

void cursor_node::follow_route(double share) {
  place(point_along(route_, share));
  if (drawing_) trail_.push_back(tip());
  watch_.passes(tip());
}

// A move in sight through the air is where the next touch comes from.
void cursor_node::began_move() {
  // Reads the start of route_, so the route has to be set first.
  if (is_down()) return watch_.jumps_to(route_.front());
  if (visible() && opacity_.value > 0) watch_.flies_from(route_.front());
}

void cursor_node::place(screen_point point) { move_by(point - tip()); }

void cursor_node::set_pressed(bool pressed) {
  const bool was_down = is_down();
  pressed_ = pressed;
  touch_changed(was_down);
  if (const auto hand = find_child("cursor_hand")) {
    hand->transform().anchor = hand->rect().origin() * -1;
    hand->transform().scale = pressed ? 0.85 : 1;
  }
}

void cursor_node::begin_drawing() {
  run({[this] {
    drawing_ = true;
    trail_.clear();
    trail_opacity_ = {};
  }});
}

void cursor_node::attach_widget(ref<widget> carried) {
  run({[this, carried] {
    const bool was_down = is_down();
    carried_ = carried;
    touch_changed(was_down);
  }});
}

void cursor_node::drop_carried() {
  const bool was_down = is_down();
  // The widget is hidden, not destroyed; with none carried, nothing changes.
  if (const auto carried = std::exchange(carried_, {})) carried->set_visible(false);
  touch_changed(was_down);
}

void cursor_node::touch_changed(bool was_down) {
  // Callers pass is_down from before their change, so pressing a hand that already counts as down
  // reports no second touch.
  if (is_down() == was_down) return;
  is_down() ? watch_.touches(tip()) : watch_.lifts(tip());
  watch_.sees_hand(hand_in_sight());
}

// An opacity of 0.01 or less counts as out of sight here, while the early jump in update waits for
// exactly 0.
bool cursor_node::hand_in_sight() const { return is_shown() && opacity_.value > 0.01; }

void cursor_node::register_callback(std::string_view name, callback function) {
  callbacks_[std::string(name)] = std::move(function);
}

void cursor_node::call(std::string_view name) {
  run({[this, name = std::string(name)] {
    // Looked up when the command runs, so the callback may be registered after the call is queued.
    // An unknown name does nothing.
    if (const auto entry = callbacks_.find(name); entry != callbacks_.end()) dispatch(entry->second);
  }});
}

void cursor_node::paint_self(canvas& target) const {
  const double unit = screen_.unit();
  if (trail_.size() > 1) {
    target.save();
    // The trail holds screen points, while painting starts from the tip, so the tip's place is
    // taken off again.
    target.translate(tip() * -1);
    target.stroke_path(trail_, {1, 0.95, 0.55, 0.8 * trail_opacity_.value}, 6 * unit);
    target.restore();
  }
  if (ripple_.value > 0) {
    // The ring grows as it fades: at a value of 1 its radius is 6, at 0.5 it is 14 with half the
    // alpha.
    const double radius = std::lerp(22, 6, ripple_.value);
    const look ring{.border = rgba{1, 1, 1, ripple_.value}, .border_width = 3, .radius = radius};
    target.draw_look(ring, {-radius * unit, -radius * unit, 2 * radius * unit, 2 * radius * unit}, unit);
  }
}

}  // namespace brek::standin
