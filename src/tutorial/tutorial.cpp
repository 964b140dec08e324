/*
 * Connects a lesson to the engine's quests, windows, field and HUD. Quest state is looked up
 * through `current_quest_id` on each call and never cached, so a wait sees changes as they happen.
 * Showing an NPC passes through several parts: `npcs` supplies the handle, its `show` steps start,
 * and `follow_walk` moves the camera along until they end, then starts the `idle` steps. The waits
 * poll once a frame.
 */
#include "tutorial/tutorial.h"

#include <algorithm>
#include <iterator>

#include "engine/animators.h"
#include "engine/field_tools.h"
#include "engine/hud.h"
#include "engine/quests.h"
#include "engine/scene_view.h"
#include "engine/windows.h"

namespace brek {
namespace {

// Without a state every object passes. The state is captured by value, so the predicate stays
// valid after this call returns.
auto is_in(std::optional<qvn_object_state> state) {
  return [state](const field_object& object) { return !state || object.state == *state; };
}

}  // namespace

// Members are built in the order the class declares them, not in the order of this list. `camera`
// is given `fader`, and `speech` is given `npcs` and `arrow`, so those must stay declared ahead of
// them.
tutorial::tutorial(ui_utils& toolkit, field_actors on_field)
    : engine(toolkit.engine()),
      ui(toolkit),
      actors(on_field),
      fader(engine),
      cursor(engine),
      arrow(engine),
      camera(engine, fader),
      npcs(engine, actors.npc_logic),
      speech(engine, npcs, arrow),
      threads(engine.scripting_server()) {}

std::optional<quest_record> tutorial::current_quest() const {
  return current_quest_id ? engine.quests_processor().get_quest_by(*current_quest_id) : std::nullopt;
}

int tutorial::get_tutorial_quest_progress() const {
  const auto quest = current_quest();
  return quest ? quest->total_progress : 0;
}

bool tutorial::is_quest_completed() const {
  const auto quest = current_quest();
  return quest && quest->completed;
}

// Does nothing without a current quest, or when the processor has no record for its id.
void tutorial::force_complete_quest() {
  quest_service& quests = engine.quests_processor();
  if (current_quest_id && quests.get_quest_by(*current_quest_id)) quests.force_complete(*current_quest_id);
}

void tutorial::fire(std::string_view quest_event) {
  engine.quests_processor().fire_quest_event(quest_event, 1);
}

task<> tutorial::wait_release_capture() {
  while (engine.windows().capture_widget()) co_await next_frame("the finger to lift");
}

task<> tutorial::wait_server_animation() {
  while (!engine.windows().animation().all_complete()) co_await next_frame("the widgets' animations");
}

void tutorial::set_pause() {
  paused = true;
  fader.deactivate();
}

// Besides raising the fader, this closes the modals and drops the selection and the active tool,
// so that nothing opened during the pause carries over into the lesson.
void tutorial::unset_pause() {
  paused = false;
  fader.activate(false);
  engine.windows().close_all_modals();
  engine.tools().clear_object_selection();
  engine.tools().hide_active_tool();
}

task<npc_handle> tutorial::show_npc(tutorial_npc_config config, show_options options) {
  const npc_handle npc = npcs.get_npc(std::move(config));
  npc->do_action(npc_action::show);
  // A handle with `just_created` set is hurried at once, as is any NPC under `skipifexist`. One
  // from an earlier lesson walks at its own pace until a tap on the fader hurries it.
  if (npc->just_created || options.skipifexist) {
    npc->force();
  } else {
    fader.set_on_click([npc] { npc->force(); });
  }

  if (options.background_mode) {
    threads.start_thread(follow_walk(npc, !options.nofocus));
  } else {
    co_await follow_walk(npc, !options.nofocus);
  }
  // The click handler shares ownership of the NPC, so clearing it releases that share and stops
  // later taps from hurrying the NPC.
  fader.set_on_click({});
  co_return npc;
}

task<> tutorial::follow_walk(npc_handle npc, bool with_camera) {
  while (true) {
    // The camera moves before the check, so it also gets the position where the walk ended. A lost
    // body counts as complete, which ends the loop.
    if (with_camera && npc->body) camera.set_target(npc->body->get_world_position());
    if (npc->action_complete()) break;
    if (with_camera) engine.scene_view().set_phi(target_phi);
    co_await next_frame("an NPC's walk");
  }
  // Throws when the `idle` list is empty, even if the body is gone.
  npc->do_action(npc_action::idle);
}

npc_bubble tutorial::show_npc_bubble(const npc_handle& npc, const npc_bubble_params& params) {
  return npc->body ? npc_bubble(engine, *npc->body->object, params) : npc_bubble();
}

std::vector<field_object> tutorial::get_objects(std::string_view type_name,
                                                std::optional<qvn_object_state> state) const {
  std::vector<field_object> found;
  std::ranges::copy_if(engine.field().get_objects_by_type_name(type_name), std::back_inserter(found),
                       is_in(state));
  return found;
}

std::optional<field_object> tutorial::first_object(std::string_view type_name,
                                                   std::optional<qvn_object_state> state) const {
  const auto objects = engine.field().get_objects_by_type_name(type_name);
  const auto found = std::ranges::find_if(objects, is_in(state));
  // The object is copied out of the local result, so the answer stays valid after the list
  // changes.
  return found == objects.end() ? std::nullopt : std::optional(*found);
}

ref<widget> tutorial::widget_is_visible(std::string_view tag) const {
  return engine.windows().top_desktop().find_visible_child(tag);
}

void tutorial::lock_ui_main_out(bool lock) { engine.hud().set_lock_ui_out(lock); }

}  // namespace brek
