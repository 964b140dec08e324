/*
 * Guides the player through restoring a building or speeding up one under construction. Both flows
 * return at once if the finished building stands; otherwise they take the screen and go through
 * shared steps. The steps show a speech bubble, point the cursor and open permissions, then wait
 * until the field or a quest event shows that the work is done.
 */
#include "tutorial/building_flows.h"

#include "tutorial/steps.h"
#include "tutorial/tool_waits.h"

namespace brek {
namespace {

using enum qvn_action;
using enum qvn_object_state;

constexpr seconds look_time = 1s;

// The steps of both flows; it lives in the flow's own frame.
class building_steps {
 public:
  building_steps(tutorial& ctx, const building_flow_config& config, npc_handle npc)
      : ctx_(ctx), config_(config), npc_(std::move(npc)) {
    ctx.fader.set_click_action(fader_click);
    ctx.fader.grab_field();
    ctx.gating.allowed_tags.insert(config.buildsite);
  }

  std::optional<field_object> site(qvn_object_state state) const {
    return ctx_.first_object(config_.buildsite, state);
  }

  task<> put() {
    // The bubble is held in a local and so lasts until this step returns.
    const auto bubble = ctx_.show_npc_bubble(npc_, {config_.text_first, config_.left, config_.side});
    // Pointing is optional: if the site is no longer in this state, the step still waits for its
    // event.
    if (const auto target = site(state_wait_for_put)) point_at(ctx_, screen_center(ctx_, *target));
    co_await ctx_.events.wait_single_event(config_.buildsite + ":put");
    ctx_.cursor.stop_and_hide_cursor();
  }

  task<> speed_up() {
    const auto bubble = ctx_.show_npc_bubble(npc_, {config_.text_first, config_.left, config_.side});
    ctx_.gating.allowed_actions.insert(action_show_craft_menu);
    co_await wait_quests_factory_progress(
        ctx_, state_wait_for_complete_build, config_.buildsite,
        {[this] { return point_at_speedup_button(); }, [this] { return point_at_construction(); }});
    ctx_.cursor.stop_and_hide_cursor();
  }

  task<> complete() {
    while (!site(state_wait_for_complete_build) && !stands()) co_await next_frame("the construction to end");
    ctx_.gating.allowed_actions.erase(action_accelerate);
    // The building may be finished before this step gets to ask for it, and then no bubble or
    // permission is needed.
    if (stands()) co_return;

    const auto bubble = ctx_.show_npc_bubble(npc_, {config_.text_second, config_.left});
    // Held to the end of the step, so the permission covers the whole wait below.
    const auto allowed = allow(ctx_, action_complete_building);
    if (const auto target = site(state_wait_for_complete_build)) point_at(ctx_, screen_center(ctx_, *target));
    co_await wait_for_building();
    ctx_.cursor.stop_and_hide_cursor();
  }

  task<> wait_for_building() {
    while (!stands()) co_await next_frame(config_.object_type);
  }

  task<> finish() {
    co_await wait_for(look_time);
    ctx_.fader.set_hole_all();
    co_await ctx_.wait_release_capture();
  }

 private:
  // Looks for the finished type, not the building site, so a construction in progress does not
  // count.
  bool stands() const { return ctx_.first_object(config_.object_type).has_value(); }

  task<> point_at_speedup_button() {
    point_at(ctx_, bubble_item{"ui_progress_bubble", "speedup_button"}, cursor_side::top_right, 0.1s);
    co_return;
  }

  task<> point_at_construction() {
    // Hidden first, so that the cursor does not keep pointing at an old place if the site has left
    // state_building.
    ctx_.cursor.stop_and_hide_cursor();
    if (const auto target = site(state_building)) {
      point_at(ctx_, screen_center(ctx_, *target), cursor_side::top_right, 0.1s);
    }
    co_return;
  }

  tutorial& ctx_;
  // Refers to the flow's by-value parameter, which lives in the same coroutine frame as the steps
  // object.
  const building_flow_config& config_;
  npc_handle npc_;
};

}  // namespace

task<> do_restore_building(tutorial& ctx, building_flow_config config) {
  // Checked before take_screen, so a finished building leaves the screen untouched.
  if (ctx.first_object(config.object_type)) co_return;
  take_screen(ctx);
  building_steps steps(ctx, config, ctx.npcs.get_npc(config.npc_config));
  ctx.cursor.stop_and_hide_cursor();
  const object_info* info = ctx.engine.object_factory().get_object_info_by_type_name(config.buildsite);

  // The site may already have been put when the flow begins, and this step is then passed over.
  if (steps.site(state_wait_for_put)) {
    ctx.gating.allowed_actions.insert(action_put);
    co_await steps.put();
    co_await next_frame();
  }
  // A site that completes by itself needs only the wait. Without type information, the player is
  // asked to complete it.
  co_await (info && info->auto_complete_build ? steps.wait_for_building() : steps.complete());
  ctx.gating.allowed_actions.erase(action_put);
  co_await steps.finish();
}

task<> do_factory_building(tutorial& ctx, building_flow_config config) {
  if (ctx.first_object(config.object_type)) co_return;
  take_screen(ctx);
  // The NPC is awaited as a constructor argument, so the fader and permissions are set only once
  // show_npc has finished.
  building_steps steps(ctx, config,
                       co_await ctx.show_npc(config.npc_config, {.nofocus = true, .background_mode = true}));

  // If the construction is no longer running, the flow goes straight to completing it.
  if (steps.site(state_building)) {
    co_await steps.speed_up();
    co_await wait_for(look_time);
  }
  co_await steps.complete();
  co_await steps.finish();
}

}  // namespace brek
