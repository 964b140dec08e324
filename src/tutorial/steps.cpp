/*
 * Supplies the steps from which lessons are put together: taking the screen, bringing in an NPC,
 * speaking, permitting input, pointing and waiting. Permissions and the HUD lock come back as
 * handles that undo them when their scope ends. Pointing at a widget leaves a task running beside
 * the lesson, which follows the widget until the cursor starts another demonstration. Waiting
 * steps poll, so the lesson goes on at the first look that finds the condition met.
 */
#include "tutorial/steps.h"

#include "engine/scene_view.h"
#include "engine/windows.h"

namespace brek {
namespace {

constexpr seconds widget_poll_interval = 0.1s;

screen_point start_point(const demo_cursor& cursor, screen_point target, cursor_side side) {
  if (side == cursor_side::top_left) return cursor.top_left_point_of(target);
  return side == cursor_side::top_right ? cursor.top_right_point_of(target)
                                        : cursor.bottom_left_point_of(target);
}

// The target and each widget that holds it, up to the desktop, which covers the screen, are on show and hold
// the point.
bool is_open_at(window_system& windows, widget& target, screen_point point) {
  for (ref<widget> each = target; each; each = each->parent()) {
    // An item scrolled out of its list may be visible itself, but the list's rect no longer holds
    // its centre, so it is refused.
    if (!each->visible() || !each->screen_rect().contains(point)) return false;
    if (&*each == &windows.desktop() || &*each == &windows.top_desktop()) return true;
  }
  // The chain has ended without reaching a desktop, so the widget is not on the screen.
  return false;
}

// A widget counts as being within itself, since the comparison comes before the step to the
// parent.
bool is_within(ref<widget> inner, const ref<widget>& outer) {
  for (; inner; inner = inner->parent()) {
    if (inner == outer) return true;
  }
  return false;
}

// Points again whenever the target's tap point changes and hides the cursor while there is none. A
// target that is covered for a while keeps the task alive, so the finger returns once it can be
// tapped again.
task<> follow_widget(tutorial& ctx, ref<widget> target, cursor_side from, seconds delay, int demonstration) {
  std::optional<screen_point> shown_at;
  while (demonstration == ctx.cursor.demonstration()) {
    const auto aim = target ? tap_point(ctx.engine, *target) : std::nullopt;
    if (aim != shown_at) {
      if (aim) {
        point_at(ctx, *aim, from, delay);
      } else {
        ctx.cursor.stop_and_hide_cursor();
      }
      shown_at = aim;
      // Its own pointing or hiding has begun a new demonstration, whose number it must adopt, or
      // the loop would take itself for outdated.
      demonstration = ctx.cursor.demonstration();
    }
    // Tested after the update above, so that the cursor is hidden before the task ends with its
    // target gone.
    if (!target) co_return;
    co_await next_frame("the widget pointed at");
  }
}

}  // namespace

// A widget that takes no touches of its own passes them to what holds it, and a modal dialog takes every
// touch, so what the finger touches may hold the target even where the target is clipped away.
std::optional<screen_point> tap_point(services& engine, widget& target) {
  const screen_point middle = target.screen_rect().center();
  if (!is_open_at(engine.windows(), target, middle)) return std::nullopt;
  const ref<widget> touched = engine.windows().widget_at(middle);
  // Something unrelated on top, such as another dialog, fails both tests, and the target then has
  // no tap point.
  if (!touched || !(is_within(touched, target) || is_within(target, touched))) return std::nullopt;
  return middle;
}

void take_screen(tutorial& ctx, bool fade) {
  ctx.events.add(fader_click);
  ctx.fader.activate(fade);
}

task<> fly(tutorial& ctx, std::string flight) {
  ctx.camera.play_flight(flight);
  co_await ctx.camera.wait_camera_animation();
}

// The NPC starts walking in the background, so the walk and the flight overlap; the step returns
// when both are over.
task<npc_handle> walk_in(tutorial& ctx, tutorial_npc_config npc, std::string flight) {
  const npc_handle walker = co_await ctx.show_npc(std::move(npc), {.nofocus = true, .background_mode = true});
  co_await fly(ctx, std::move(flight));
  co_await walker->wait_action_complete();
  co_return walker;
}

task<npc_handle> open_lesson(tutorial& ctx, tutorial_npc_config npc, std::string flight, bool fade) {
  take_screen(ctx, fade);
  const npc_handle teacher = co_await walk_in(ctx, std::move(npc), std::move(flight));
  // Set after the walk, so the fader's click gets this action once the teacher has arrived.
  ctx.fader.set_click_action(fader_click);
  co_return teacher;
}

// A tap ends the wait but leaves the dialog open, so it is closed here.
task<> say(tutorial& ctx, npc_speech_params speech) {
  co_await ctx.speech.show_npc_dialog(std::move(speech));
  ctx.speech.close_npc_dialog();
}

scoped allow(tutorial& ctx, std::string_view tag) {
  ctx.gating.allowed_tags.emplace(tag);
  // The tag is copied because the caller's text may be gone when the handle ends. The handle
  // refers to the tutorial, which has to outlive it, and dropping it at once takes the permission
  // back.
  return scoped([&ctx, tag = std::string(tag)] { ctx.gating.allowed_tags.erase(tag); });
}

scoped allow(tutorial& ctx, qvn_action action) {
  ctx.gating.allowed_actions.insert(action);
  return scoped([&ctx, action] { ctx.gating.allowed_actions.erase(action); });
}

scoped allow(tutorial& ctx, std::string_view tag, qvn_action action) {
  ctx.gating.allowed_tags.emplace(tag);
  ctx.gating.allowed_actions.insert(action);
  // One handle holds both permissions, so they end together.
  return scoped([&ctx, tag = std::string(tag), action] {
    ctx.gating.allowed_tags.erase(tag);
    ctx.gating.allowed_actions.erase(action);
  });
}

scoped lock_hud(tutorial& ctx) {
  ctx.lock_ui_main_out(true);
  return scoped([&ctx] { ctx.lock_ui_main_out(false); });
}

screen_point screen_center(tutorial& ctx, const field_object& object) {
  return ctx.engine.scene_view().get_screen_rect(object).center();
}

void point_at(tutorial& ctx, screen_point target, cursor_side from, seconds delay) {
  // Stopping comes first, as it would also discard what is queued below. It ends the task that
  // follows an earlier widget as well.
  ctx.cursor.stop_and_hide_cursor();
  ctx.cursor.raise();
  ctx.cursor.wait(delay);
  ctx.cursor.animate_cursor_pointing(start_point(ctx.cursor, target, from), target);
}

void point_at(tutorial& ctx, widget& target, cursor_side from, seconds delay) {
  ctx.cursor.stop_and_hide_cursor();
  // The demonstration's number is read after the stop; an earlier one would be outdated and end
  // the follower at once.
  ctx.threads.start_thread(follow_widget(ctx, target, from, delay, ctx.cursor.demonstration()));
}

void point_at(tutorial& ctx, bubble_item target, cursor_side from, seconds delay) {
  if (const auto item = get_item(ctx.engine, target)) return point_at(ctx, *item, from, delay);
  // With no such item the cursor is still hidden, so it does not go on pointing at the previous
  // target.
  ctx.cursor.stop_and_hide_cursor();
}

carried_tool give_cursor_tool(tutorial& ctx, std::string_view picture_layout, bubble_item item) {
  const auto cursor = ctx.cursor.get_cursor();
  // Without a cursor the tool has an item but no picture.
  if (!cursor) return {item};
  services& engine = ctx.engine;
  const auto picture = engine.json_ui_manager().create_from_resource(picture_layout, *cursor);
  // The picture is a child of the cursor and stays hidden until the cursor's callbacks handle the
  // tool.
  if (picture) picture->set_visible(false);
  cursor->register_callback("catch_tool", [&engine, picture, item] { catch_tool(engine, picture, item); });
  cursor->register_callback("release_tool",
                            [&engine, picture, item] { release_tool(engine, picture, item); });
  return {item, picture};
}

void show_sweep(tutorial& ctx, const carried_tool& tool, screen_path targets, seconds time) {
  ctx.cursor.stop_and_hide_cursor();
  ctx.cursor.raise();
  // With no targets the earlier demonstration is still stopped, and nothing replaces it.
  if (targets.empty()) return;
  const screen_point start = get_item_point(ctx.engine, tool.item);
  ctx.cursor.make_cursor_animation_on_items(
      {ctx.cursor.generate_arc_path(ctx.cursor.top_right_point_of(start), start), std::move(targets),
       tool.picture, time});
}

task<> wait_progress(tutorial& ctx, int progress) {
  while (ctx.get_tutorial_quest_progress() < progress) co_await next_frame("the quest's progress");
}

// Looks for the widget's existence, not its visibility. Without give_up it waits for as long as it
// takes; with it the result may be empty and has to be tested.
task<ref<widget>> widget_appears(tutorial& ctx, std::string tag, std::function<bool()> give_up) {
  while (!ctx.engine.windows().desktop().find_child(tag)) {
    if (give_up && give_up()) co_return {};
    co_await wait_for(widget_poll_interval, tag);
  }
  // Nothing is awaited since the loop's last look, so the widget is still there.
  co_return ctx.engine.windows().desktop().find_child(tag);
}

// The tag is taken by value, since the task needs it after each wait, when the caller's text may
// be gone.
task<> widget_disappears(tutorial& ctx, std::string tag) {
  while (ctx.engine.windows().desktop().find_child(tag)) co_await wait_for(widget_poll_interval, tag);
}

}  // namespace brek
