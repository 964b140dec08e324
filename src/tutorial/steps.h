#pragma once

#include <functional>
#include <optional>
#include <string>

#include "tutorial/bubble_tools.h"
#include "tutorial/lesson.h"
#include "tutorial/scoped.h"
#include "tutorial/tutorial.h"

// The steps that many lessons share.
namespace brek {

// The event that lessons have the fader fire for the taps that it absorbs.
inline constexpr std::string_view fader_click = "fader:click";

// Raises the fader, and answers its clicks as handled.
void take_screen(tutorial& ctx, bool fade = false);
// `flight` is a name such as "camera_stage_2".
task<> fly(tutorial& ctx, std::string flight);
// The NPC walks in during the flight; returns when both have arrived.
task<npc_handle> walk_in(tutorial& ctx, tutorial_npc_config npc, std::string flight);
// The usual opening: `take_screen`, `walk_in`, and the fader's click action.
task<npc_handle> open_lesson(tutorial& ctx, tutorial_npc_config npc, std::string flight, bool fade = false);

// One speech, which closes when the player has tapped it.
task<> say(tutorial& ctx, npc_speech_params speech);

// Permissions, for as long as the result lives.
scoped allow(tutorial& ctx, std::string_view tag);
scoped allow(tutorial& ctx, qvn_action action);
scoped allow(tutorial& ctx, std::string_view tag, qvn_action action);
scoped lock_hud(tutorial& ctx);

screen_point screen_center(tutorial& ctx, const field_object& object);

enum class cursor_side { top_right, top_left, bottom_left };

// The widget's middle, when a finger put down there would reach it: the middle is on the screen, within the
// widget and everything that holds it, and what the finger touches there is the widget, lies inside it or
// holds it.
std::optional<screen_point> tap_point(services& engine, widget& target);

// Shows a tap, in place of the running demonstration and over everything else.
void point_at(tutorial& ctx, screen_point target, cursor_side from = cursor_side::top_right,
              seconds delay = 0s);
// The same on the widget's middle, whenever the player could tap it there: while it is hidden or something
// lies over it, the hand waits out of sight. It follows the widget until the widget goes or another
// demonstration takes the cursor.
void point_at(tutorial& ctx, widget& target, cursor_side from = cursor_side::top_right, seconds delay = 0s);
// The same on an item of an object's bubble, which goes with the bubble.
void point_at(tutorial& ctx, bubble_item target, cursor_side from = cursor_side::top_right,
              seconds delay = 0s);

// A tool of an object's bubble, and the picture that the cursor carries in its place.
struct carried_tool {
  bubble_item item;
  ref<widget> picture;
};

carried_tool give_cursor_tool(tutorial& ctx, std::string_view picture_layout, bubble_item item);
// Shows the tool taken from its bubble and swept over the targets, in place of the running demonstration.
void show_sweep(tutorial& ctx, const carried_tool& tool, screen_path targets, seconds time = 1.5s);

task<> wait_progress(tutorial& ctx, int progress);
// These watch the desktop. `give_up` ends the wait, with none, when the widget can no longer come.
task<ref<widget>> widget_appears(tutorial& ctx, std::string tag, std::function<bool()> give_up = {});
task<> widget_disappears(tutorial& ctx, std::string tag);

}  // namespace brek
