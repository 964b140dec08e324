/*
 * Builds the tables that move, fade and show the parts of a box; playing them is left to the
 * caller. Each entry names a widget by its tag and gives times in seconds from the start of the
 * table. Both ways of closing a box share one timeline, which the help variant starts later to
 * make room for its mark. The caller's callbacks are moved into the tables as timed events.
 */
#include "field/railroad/box_animations.h"

#include <utility>

namespace brek {
namespace {

// Offsets from the place where a part rests. The help mark's offset and angle serve both its fall
// and its return, so the two movements mirror each other.
constexpr screen_point in_place{};
constexpr screen_point above_box{0, 60};
constexpr screen_point pressed_down{0, -8};
constexpr screen_point mark_off{-10, -25};
constexpr double mark_off_angle = -40;

// Every offset is twice as large on a tablet.
position_entry slide(seconds begin, seconds end, screen_point from, screen_point to) {
  // The last two points are for tablets: above_box, {0, 60}, becomes {0, 120} there.
  return {begin, end, from, to, from * 2, to * 2};
}

visible_entry shown_from(seconds time) { return {.begin = time, .visible = true}; }
visible_entry hidden_from(seconds time) { return {.begin = time, .visible = false}; }

animation_table closing_from(seconds start, closing_events events) {
  // Shifts the whole sequence. The cap lands at 1.4s, just as the box starts to be pressed down,
  // and the rewards drop at 1.7s while it rises. The finish event comes at 1.8s, when the box is
  // back in place but the sheet still has 0.3s of fading left. With a start of 0.7s these become
  // 2.1s, 2.4s and 2.5s.
  const auto at = [start](seconds time) { return start + time; };
  return {
      {.tag = "offer_icon",
       .visible = {{at(0s), at(0.9s), true}},
       .position = {slide(at(0s), at(0.9s), above_box, in_place)},
       .opacity = {{at(0s), at(0.9s), 1, 0}}},
      {.tag = "box_cap",
       .visible = {shown_from(at(0.7s))},
       .position = {slide(at(0.7s), at(1.4s), above_box, in_place)},
       .opacity = {{at(0.7s), at(1.4s), 0, 1}}},
      {.tag = "box_sheet", .visible = {hidden_from(at(2.1s))}, .opacity = {{at(1.8s), at(2.1s), 1, 0}}},
      {.tag = "whole_box_container",
       .position = {slide(at(1.4s), at(1.6s), in_place, pressed_down),
                    slide(at(1.6s), at(1.8s), pressed_down, in_place)},
       .event = {{at(1.7s), std::move(events.drop_rewards)}, {at(1.8s), std::move(events.finish)}}},
  };
}

// The blue parts, which lie over the plain box.
animation_table fade_help_parts(visible_entry visible, double from, double to) {
  animation_table table;
  for (const auto* tag : {"help_box", "help_box_front_fake"}) {
    table.push_back({.tag = tag, .visible = {visible}, .opacity = {{0s, 1.2s, from, to}}});
  }
  return table;
}

}  // namespace

animation_table get_box_spring_animation() {
  // Each step starts at the scale where the last one ended, so nothing jumps. The second dip, to
  // 0.92, is half as deep as the first, to 0.84, and all is over after 0.56s.
  return {
      {.tag = "whole_box_container",
       .scale = {
           {0s, 0.14s, 1, 0.84}, {0.14s, 0.28s, 0.84, 1}, {0.28s, 0.42s, 1, 0.92}, {0.42s, 0.56s, 0.92, 1}}}};
}

animation_table get_box_close_animation(closing_events events) { return closing_from(0s, std::move(events)); }

animation_table get_box_close_help_animation(closing_events events, bool with_avatar) {
  // The 0.7s are the time that the mark takes to fall, turn and fade below; change them together.
  animation_table table = closing_from(0.7s, std::move(events));
  table.push_back({.tag = "box_help_mark",
                   .visible = {hidden_from(0.7s)},
                   .position = {slide(0s, 0.7s, in_place, mark_off)},
                   .rotation = {{0s, 0.7s, 0, mark_off_angle}},
                   .opacity = {{0s, 0.7s, 1, 0.8}}});
  // The sheet is gone at 0.7s + 2.1s = 2.8s, so the avatar appears just after it.
  if (with_avatar)
    table.push_back({.tag = "avatar_icon", .visible = {shown_from(2.9s)}, .opacity = {{2.9s, 3.3s, 0, 1}}});
  return table;
}

// The parts are hidden at 1.2s, exactly when their fade ends; an earlier time would cut it off.
animation_table get_close_box_help_to_regular() { return fade_help_parts(hidden_from(1.2s), 1, 0); }

animation_table get_box_help_request_gradient(callback finish) {
  animation_table table = fade_help_parts(shown_from(0s), 0, 1);
  table.push_back({.tag = "box_help_mark",
                   .visible = {shown_from(0.3s)},
                   .position = {slide(0.3s, 1s, mark_off, in_place)},
                   .rotation = {{0.3s, 1s, mark_off_angle, 0}},
                   .opacity = {{0.3s, 1s, 0.8, 1}}});
  // The finish waits for the longest movement, the fade of 1.2s; the mark is in place at 1s
  // already.
  table.push_back({.tag = "whole_box_container", .event = {{1.2s, std::move(finish)}}});
  return table;
}

}  // namespace brek
