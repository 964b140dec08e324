/*
 * Walks the stage table row by row and runs each row's lesson as a coroutine. Each call of process
 * skips the current row, starts it, or, while it cannot start, closes what the previous lesson
 * left open. A finished lesson moves the row on itself, while a reset forgets it and the search
 * begins again at row 1. started_ keeps process out while a lesson runs; active_ puts the lesson's
 * restrictions in force and may stay set from one lesson to the next.
 */
#include "tutorial/brek_tutorial.h"

#include "engine/dialogs.h"
#include "engine/game_state.h"
#include "engine/hud.h"
#include "engine/scene_view.h"
#include "engine/windows.h"
#include "tutorial/stages.h"

namespace brek {
namespace {

// Up to this row the NPCs wait on the field for their next lesson.
constexpr int last_row_with_waiting_npcs = 20;
// The lessons before this row need the own farm, and block the way back from another one.
constexpr int first_row_about_friends = 20;

}  // namespace

bool brek_tutorial::is_skipped(int row) const {
  // Past the table the answer is false, which ends the search loop in process at stage_count + 1
  // at the latest.
  return row <= stage_count && stage_at(row).check_skip(ctx.engine, stage_at(row));
}

bool brek_tutorial::can_start(int row) const {
  return row <= stage_count && stage_at(row).check_start(ctx.engine, stage_at(row));
}

void brek_tutorial::process() {
  // An empty active_stage_ compares as less than any number, so it does not block the first
  // search. Past the table, one more pass is let through while active_ is set, so that it can be
  // closed.
  if (started_ || (active_stage_ > stage_count && !active_)) return;
  if (ctx.engine.dialogs().is_intro_movie_playing()) return;

  if (!active_stage_) {
    int first = 1;
    while (is_skipped(first)) ++first;
    active_stage_ = first;
  }
  const int row = *active_stage_;
  // Checked again on each call, since a row that is being waited on may become one to skip.
  if (is_skipped(row)) {
    active_stage_ = row + 1;
  } else if (can_start(row)) {
    start(row);
  } else if (active_) {
    close_before(row);
  }
}

void brek_tutorial::start(int row) {
  // False when the previous lesson led straight here; the screen is then already prepared.
  const bool activates = !active_;
  if (activates) ctx.fader.set_hole_all();
  ctx.gating = {};
  ctx.events.clear();
  ctx.current_quest_id = stage_at(row).quest_id;
  ctx.paused = false;
  can_reset_ = stage_at(row).can_reset;
  active_ = true;
  // Set before the thread starts, so that a lesson ending at once can still clear it.
  started_ = true;
  ctx.threads.start_thread(run(row, activates));
}

task<> brek_tutorial::run(int row, bool activates) {
  try {
    lesson module = lessons.load_script(module_file(stage_at(row).script));
    module.texts.localize(ctx.engine.strings(), module.texts_prefix);
    if (row < first_row_about_friends && !ctx.engine.native().is_user_xml()) ctx.engine.native().back_home();
    co_await prepare_screen(module, activates);
    co_await module.process(ctx, module.texts);
  } catch (const std::exception&) {
    // The player gets the farm back, and the next field reset tries the row again.
    take_down_guidance();
    // started_ stays true, so process does not run the failed row again until reset clears it.
    throw;
  }
  check_next(row);
  started_ = false;
}

task<> brek_tutorial::prepare_screen(const lesson& module, bool activates) {
  scene_camera& view = ctx.engine.scene_view();
  while (activates && !view.scroll_zoom_restored()) co_await next_frame("the camera to be restored");
  // Comes after the wait above, so that restoring the old view cannot override the lesson's own
  // camera.
  dispatch(module.set_initial_camera, ctx);
  if (activates) view.force_update();
  while (ctx.engine.native().loader_active()) co_await next_frame("the loader");
  if (activates) ctx.engine.windows().close_all_modals();
}

void brek_tutorial::check_next(int finished_row) {
  active_stage_ = finished_row + 1;
  // If the next row can start, active_ stays true and start takes over without preparing the
  // screen again.
  if (!can_start(finished_row + 1)) close_before(finished_row + 1);
}

void brek_tutorial::close_before(int row) {
  // Waiting for row 20 keeps the NPCs on the field, waiting for row 21 removes them, and the end
  // of the table keeps them.
  close_all(row > last_row_with_waiting_npcs && row <= stage_count);
}

void brek_tutorial::close_all(bool need_remove_npc) {
  ctx.fader.deactivate();
  active_ = false;
  can_reset_ = true;
  ctx.paused = false;
  // need_hold reads this flag without looking at active_, so it has to be cleared here.
  ctx.gating.hold_widget = false;
  ctx.current_quest_id.reset();
  if (need_remove_npc) ctx.npcs.remove_all_npc();
  ctx.speech.close_npc_dialog();
  ctx.cursor.destroy();
}

void brek_tutorial::reset() {
  if (!can_reset_) return;
  // Tasks end first, so that a running lesson cannot put back what is taken down next.
  ctx.threads.cancel_all();
  take_down_guidance();
  started_ = false;
  active_stage_.reset();
}

// What an interrupted lesson leaves behind; its bubbles and permissions have gone with its task.
void brek_tutorial::take_down_guidance() {
  if (active_) {
    ctx.lock_ui_main_out(false);
    ctx.engine.hud().set_shop_button_blinking(false);
    ctx.engine.hud().set_friends_button_blinking(false);
    close_all(false);
  }
  ctx.arrow.destroy();
  ctx.npcs.destroy_own();
}

bool brek_tutorial::on_quest_event(std::string_view name, int count) {
  // Outside a lesson the event is not recorded and the answer is false.
  return active_ && ctx.events.on_quest_event(name, count);
}

bool brek_tutorial::is_action_allowed(const field_object* object, qvn_action action) const {
  // With no lesson active, or no object given, the action is allowed.
  return !active_ || !object || ctx.gating.allows(*object, action);
}

bool brek_tutorial::is_npc_action_allowed(const brek_npc_interactive_object* npc) const {
  return !active_ || !npc || ctx.gating.allowed_npc.contains(npc->npc_type());
}

bool brek_tutorial::is_bubble_element_allowed(std::string_view tag, std::string_view object_type) const {
  return !active_ || ctx.gating.allows_element(tag, object_type);
}

}  // namespace brek
