/*
 * Plays a queue of animation clips on one model. The front clip is the current one, and `time_` is
 * the position within it. `set_animation` cuts it short, while `append_animation` waits behind it.
 * `advance` moves the time and passes a finished clip to `end_clip`, which starts the next, begins
 * another round or leaves the last pose standing.
 */
#include "standin/scene/animated_model.h"

#include <algorithm>

#include "engine/concat.h"

namespace brek::standin {
namespace {

// Stands in for an unknown animation. Its length is zero, so the next `advance` ends the clip and
// its `on_end` still runs.
const model_animation no_animation;

}  // namespace

void animated_model::set_animation(std::string_view animation, bool loop, callback on_end) {
  // A loop that goes on looks the same; anything else is seen to start again.
  const bool goes_on = is_playing() && loop && clips_.front().loop && clips_.front().name == animation;
  // Must follow the reading of `goes_on`. An ended front makes `add_clip` drop the whole queue and
  // start at once; the `on_end` callbacks of the dropped clips are not called.
  if (!clips_.empty()) clips_.front().ended = true;
  add_clip(animation, loop, std::move(on_end), !goes_on);
}

void animated_model::append_animation(std::string_view animation, bool loop, callback on_end) {
  add_clip(animation, loop, std::move(on_end), true);
}

void animated_model::add_clip(std::string_view animation, bool loop, callback on_end, bool seen_to_start) {
  const auto known = shape.animations.find(animation);
  const bool found = known != shape.animations.end();
  if (!found) log_.error(concat("not found animation ", animation, " of model ", resource));

  clip added{std::string(animation), found ? &known->second : &no_animation, loop, std::move(on_end)};
  // Read before the queue is touched, since an ended clip may still lie there to hold its pose.
  const bool starts = !is_playing();
  if (starts) {
    clips_.clear();
    time_ = {};
  }
  clips_.push_back(std::move(added));
  if (starts && seen_to_start) report_front();
}

void animated_model::report_front() const {
  if (on_play) on_play(clips_.front().name, clips_.front().loop);
}

seconds animated_model::get_animation_length() const {
  return clips_.empty() ? seconds() : clips_.front().keys->length;
}

void animated_model::set_animation_time(seconds time) {
  time_ = std::clamp(time, seconds(), get_animation_length());
}

void animated_model::advance(seconds time) {
  if (!is_ready() || !is_playing()) return;
  const world_position before = offset();
  // Clamped to the length, so time beyond the end is lost: a step of 0.3 s from 0.9 in a 1 s clip
  // ends it, and the next starts at 0.
  set_animation_time(time_ + time);
  // Keeps the old heading while the model stands still. It is taken before `end_clip`, so the jump
  // back to the start of a round does not count as movement.
  if (const world_position moved = offset() - before; moved.x != 0 || moved.y != 0) heading_ = moved;
  if (time_ >= get_animation_length()) end_clip();
}

// A loop gives way to what is queued behind it at the end of a round.
void animated_model::end_clip() {
  ++end_count_;
  // Moved out before `pop_front` destroys the clip. A loop thereby reports the end of its first
  // round and no later one.
  const callback on_end = std::exchange(clips_.front().on_end, {});
  if (clips_.size() > 1) {
    clips_.pop_front();
    time_ = {};
    report_front();
  } else if (clips_.front().loop) {
    time_ = {};
  } else {
    clips_.front().ended = true;
  }
  // Comes last because the callback may set or append an animation, which needs the queue and the
  // time already settled.
  if (on_end) log_.attempt(on_end);
}

world_position animated_model::offset() const {
  return clips_.empty() ? world_position() : clips_.front().keys->offset_at(time_);
}

double animated_model::scale() const { return clips_.empty() ? 1 : clips_.front().keys->scale_at(time_); }

const std::string& animated_model::picture_of(const model_piece& piece) const {
  const auto skin = skins.find(piece.slot);
  return skin == skins.end() ? piece.picture : skin->second;
}

}  // namespace brek::standin
