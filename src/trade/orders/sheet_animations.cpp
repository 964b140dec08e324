/*
 * Describes the moves of an order's sheet as tables of timed entries by widget tag and hands them
 * to animate_widget. An arriving sheet shrinks and fades into place and then wiggles; a cancelled
 * one slides off and fades while scrap and pushpin bob. stop_sheet_animations ends both the cell's
 * own wiggle and the moves of its children.
 */
#include "trade/orders/sheet_animations.h"

#include "core/generic_animators.h"

namespace brek {
namespace {

constexpr seconds length = 1.2s;

constexpr visible_entry shown_at_once{.visible = true};
constexpr visible_entry hidden_at_end{.begin = length, .visible = false};
constexpr value_entry fade_in{0s, length, 0, 1};
constexpr value_entry fade_out{0s, length, 1, 0};
constexpr value_entry shrink{0s, length, 2, 1};

// A tablet's offsets are twice a phone's.
position_entry slide(seconds begin, seconds end, screen_point from, screen_point to) {
  // For example, {-10, 35} on a phone becomes {-20, 70} on a tablet.
  return {begin, end, from, to, from * 2, to * 2};
}

}  // namespace

void show_item_select_animation(services& services, const ref<widget>& cell) {
  if (!cell) return;
  // Each step begins at the time and angle where the one before ended, so the turn has no jump.
  // The second swing is half as wide as the first, 3 against 6.
  const std::vector<value_entry> wiggle{{0.0s, 0.1s, 0, 6}, {0.1s, 0.3s, 6, -6}, {0.3s, 0.4s, -6, 0},
                                        {0.4s, 0.5s, 0, 3}, {0.5s, 0.7s, 3, -3}, {0.7s, 0.8s, -3, 0}};
  animate_widget(services, cell, {{.tag = cell->tag(), .rotation = wiggle}}, {0.5, 1});
}

void show_animation_new_order(services& services, const ref<widget>& cell, bool show_name) {
  // The wiggle is started by an event at 1.2 s, when slide, shrink and fade are over. The event
  // holds its own reference to the cell.
  animation_table animation{
      {.tag = "pushpin_icon",
       .visible = {shown_at_once},
       .position = {slide(0s, length, {-10, 35}, {})},
       .scale = {shrink},
       .opacity = {fade_in}},
      {.tag = "order_sheet",
       .visible = {shown_at_once},
       .position = {slide(0s, length, {}, {})},
       .scale = {shrink},
       .opacity = {fade_in},
       .event = {{length, [&services, cell] { show_item_select_animation(services, cell); }}}},
      {.tag = "order_scrap_icon", .visible = {hidden_at_end}, .opacity = {fade_out}},
      {.tag = "clock_on_sheet_icon", .visible = {{.visible = !show_name}}},
  };
  for (const char* tag : {"order_sheet_name", "star_icon", "coin_icon", "star_count", "coin_count"}) {
    // The name and rewards are visible exactly when the clock on the sheet is not.
    animation.push_back({.tag = tag, .visible = {{.visible = show_name}}});
  }
  animate_widget(services, cell, animation);
}

void show_animation_cancel_order(services& services, const ref<widget>& cell) {
  // The second half starts where the first ends and returns to zero, so the icons are back in
  // place after 0.4 s, before the sheet is hidden at 1.2 s.
  const std::vector bob{slide(0s, 0.2s, {}, {0, -5}), slide(0.2s, 0.4s, {0, -5}, {})};
  animate_widget(
      services, cell,
      {{.tag = "clock_icon", .visible = {shown_at_once}},
       {.tag = "order_scrap_icon", .visible = {shown_at_once}, .position = bob, .opacity = {{0s, 0s, 1, 1}}},
       {.tag = "pushpin_icon", .visible = {shown_at_once}, .position = bob},
       {.tag = "order_sheet",
        .visible = {hidden_at_end},
        .position = {slide(0s, length, {}, {0, -50})},
        .opacity = {fade_out}}});
}

void stop_sheet_animations(services& services, const ref<widget>& cell) {
  if (!cell) return;
  stop_animate(services, cell);
  for (const char* tag : {"pushpin_icon", "order_sheet", "order_scrap_icon", "order_sheet_name", "star_icon",
                          "coin_icon", "star_count", "coin_count", "clock_on_sheet_icon"}) {
    stop_animate(services, cell->find_child(tag));
  }
}

}  // namespace brek
