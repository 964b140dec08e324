/*
 * Runs an actor's time, its queue of tasks and its comings and goings in the player's sight. Frame
 * updates and forced time both end in force(), which cuts the time into short steps; each step
 * advances the sub-models and then the front task. A finished task makes way for the next, and the
 * completion callback runs when the queue is empty. Sightings are written only while the actor is
 * seen.
 */
#include "standin/scene/scene_object.h"

#include <algorithm>

#include "engine/concat.h"

namespace brek::standin {
namespace {

// Forced time passes in steps as short as frames, so that callbacks come in their usual order.
constexpr seconds longest_step = 20ms;

}  // namespace

void scene_object::add_animation_wait_task(std::string_view model, world_position pose) {
  // Without a sub-model of this name the length of zero counts, and the task is over after one
  // step.
  tasks_.push_back({.pose = pose, .model = std::string(model)});
}

void scene_object::add_wait_time_task(milliseconds time, world_position pose) {
  tasks_.push_back({.pose = pose, .length = time});
}

void scene_object::add_spline_task(const qvn_3d_spline& path) {
  route walked = dynamic_cast<const route&>(path);
  if (!walked.bake()) return scene_.windows.log().error("a route without points cannot be walked");
  // A route of length 6 at speed 2 takes 3 seconds. Without a body the walk is at its end at once.
  const seconds length{models_.empty() ? 0 : walked.length() / models_.front()->shape.speed};
  // Put together before the route is moved into the task.
  std::string sighting = concat("walk ", label(), " ", walked.name(), walked.is_reversed() ? " back" : "");
  tasks_.push_back({.path = std::move(walked), .length = length, .sighting = std::move(sighting)});
}

void scene_object::add_jump_task(const route& path, double distance, std::string_view end) {
  tasks_.push_back(
      {.pose = path.point_at(distance), .sighting = concat("jump ", label(), " ", path.name(), " ", end)});
}

void scene_object::start() {
  running_ = !tasks_.empty();
  // The first pose is taken at once, before any time passes.
  if (running_) take_pose(tasks_.front());
}

void scene_object::reset() {
  tasks_.clear();
  running_ = false;
}

// Called from one of its own callbacks, it adds to the time that is being run.
void scene_object::force(seconds time) {
  time_to_run_ += time;
  // A nested call only leaves its time in time_to_run_; the loop of the outer call uses it up.
  if (std::exchange(advancing_, true)) return;
  while (time_to_run_ > seconds() && is_live()) {
    // 50 ms run as 20, 20 and 10.
    const seconds step = std::min(time_to_run_, longest_step);
    time_to_run_ -= step;
    advance(step);
  }
  advancing_ = false;
}

void scene_object::update(milliseconds elapsed) {
  if (!on_field_ || !is_live()) return;
  for (const auto& each : models_) each->load();
  // Also true without any sub-models. The flag is set before the callback, which thus runs once
  // per object, ahead of this frame's time.
  if (!loaded_ && std::ranges::all_of(models_, &animated_model::is_ready)) {
    loaded_ = true;
    scene_.windows.log().attempt([this] { dispatch(on_loaded_); });
  }
  force(elapsed);
}

void scene_object::advance(seconds time) {
  // By index and with a share in each, since an end callback may add or replace a sub-model.
  for (std::size_t index = 0; index < models_.size() && is_live(); ++index)
    std::shared_ptr(models_[index])->advance(time);
  if (!running_) return;

  task& current = tasks_.front();
  current.elapsed += time;
  take_pose(current);
  // The pose is taken before this check, so a walk reaches its last point before it is dropped.
  // What is left of the step is not handed to the next task.
  if (!is_done(current)) return;
  tasks_.pop_front();
  if (tasks_.empty()) {
    // Cleared before the callback, which may queue new tasks; the start() below then begins them,
    // unless the callback closed the object.
    running_ = false;
    scene_.windows.log().attempt([this] { dispatch(on_complete_); });
  }
  if (is_live()) start();
}

void scene_object::put_on_field() {
  on_field_ = true;
  report_sight();
}

void scene_object::report_sight() {
  const bool seen = on_field_ && is_live() && visible_ && (models_.empty() || models_.front()->visible);
  if (seen == seen_) return;
  // Has to come before seen_ changes, because report() writes nothing once it is false.
  if (!seen) leaves_sight();
  seen_ = seen;
  scene_.seen.add(concat(seen ? "show " : "hide ", label()));
  if (!seen) return;
  // Its parts come into sight as they are the first time, and show what changed out of sight after that.
  const bool first_time = !std::exchange(seen_before_, true);
  for (const auto& part : models_) {
    if (first_time) part->seen_visible = part->visible;
    if (part != models_.front()) report_part(*part);
  }
}

void scene_object::report(std::string_view line) const {
  if (seen_) scene_.seen.add(std::string(line));
}

void scene_object::take_pose(task& current) {
  // Taken out as it is reported, so later steps of the same task do not repeat it.
  if (!current.sighting.empty()) report(std::exchange(current.sighting, {}));
  if (!current.path) {
    pose_ = current.pose;
    const animated_model* awaited = find_model(current.model);
    // Noted once, when the task begins, for is_done() to compare with.
    if (awaited && !current.ends_before) current.ends_before = awaited->end_count();
    return;
  }
  // 1 second of 4 gives a quarter of the route. A length of zero goes to the end without a
  // division.
  const double share = current.elapsed < current.length ? current.elapsed / current.length : 1;
  const world_position reached = current.path->point_at(share * current.path->length());
  // The jump to the route's start is no direction of walking, and standing still keeps the last
  // heading.
  if (current.elapsed > seconds() && reached != pose_) heading_ = reached - pose_;
  pose_ = reached;
}

bool scene_object::is_done(const task& current) const {
  const animated_model* awaited = find_model(current.model);
  if (!awaited) return current.elapsed >= current.length;
  // A changed count ends the wait even if the sub-model is still playing.
  return !awaited->is_playing() || awaited->end_count() != current.ends_before;
}

void scene_object::close() {
  // Marked first, so that report_sight() finds the object no longer live and reports it hidden.
  mark_closed();
  report_sight();
  for (const auto& each : models_) each->close();
  reset();
}

void scene_object::click(screen_point point) {
  // Stored first, so that the callback can ask for it.
  click_point_ = point;
  scene_.windows.log().attempt([this] { dispatch(on_click_); });
}

}  // namespace brek::standin
