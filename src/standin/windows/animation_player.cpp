/*
 * Plays nested animations on widgets by changing their transforms frame by frame. add_animator()
 * flattens an animation into steps with start times, and update() moves each timeline's clock on
 * and applies the steps that have begun. A cleared target marks a timeline as over, whether it ran
 * out or was cancelled; update() drops such timelines after its walk.
 */
#include "standin/windows/animation_player.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "standin/windows/node.h"

namespace brek::standin {
namespace {

struct step_applier {
  void operator()(const animation_animator_event& event) const { dispatch(event.function); }
  void operator()(const animation_animator_rotate& range) const { transform.rotation = between(range); }
  void operator()(const animation_animator_scale& range) const { transform.scale = between(range); }
  void operator()(const animation_animator_scale_width& range) const {
    transform.scale_width = between(range);
  }
  void operator()(const animation_animator_alpha& range) const { transform.alpha = between(range); }

  void operator()(const animation_animator_translate& move) const {
    // Swings out to the full way at half time and back. The end is a plain 0, since the computed
    // sine of pi leaves a rounding remainder.
    const double swing = progress < 1 ? std::sin(progress * std::numbers::pi) : 0;
    transform.translate = move.from + (move.to - move.from) * (move.sinus ? swing : progress);
  }

  // A pause changes nothing, and groups and sequences are no steps.
  void operator()(const auto&) const {}

  double between(const animation_range& range) const { return std::lerp(range.from, range.to, progress); }

  widget_transform& transform;
  double progress;
};

milliseconds duration_of(const animator& action) {
  return std::visit(
      [](const auto& each) {
        if constexpr (requires { each.duration; }) {
          return std::max(std::chrono::round<milliseconds>(each.duration), 0ms);
        }
        return 0ms;
      },
      action);
}

}  // namespace

// Returns the end time. Group members share a start and the longest sets the end; sequence members
// follow one another. A sequence of 200 ms, a group of 300 and 500 ms, and 100 ms starts its steps
// at 0, 200, 200 and 700 and ends at 800.
milliseconds animation_player::flatten(const animator& animation, milliseconds start,
                                       std::vector<step>& steps) {
  milliseconds end = start;
  if (const auto* group = std::get_if<animation_animator_group>(&animation)) {
    for (const auto& member : group->members) end = std::max(end, flatten(member, start, steps));
  } else if (const auto* sequence = std::get_if<animation_animator_sequency>(&animation)) {
    for (const auto& member : sequence->members) end = flatten(member, end, steps);
  } else {
    end += steps.emplace_back(step{start, duration_of(animation), animation}).duration;
  }
  return end;
}

void animation_player::add_animator(widget& target, const animator& animation) {
  auto& line = timelines_.emplace_back(timeline{target});
  flatten(animation, 0ms, line.steps);
  // advance() stops at the first step still to come, so starts must ascend. Being stable, the sort
  // lets the step written later win when two with one start set the same value.
  std::ranges::stable_sort(line.steps, {}, &step::start);
  for (const step& each : line.steps) {
    if (const auto* move = std::get_if<animation_animator_translate>(&each.action))
      node_of(target).animates_translation(move->from, move->to);
  }
}

void animation_player::cancel_animation(widget& target) {
  const ref<widget> cancelled = target;
  for (auto& line : timelines_) {
    // The entry stays in the list, since an event may cancel while update() is walking it.
    if (line.target == cancelled) line.target = {};
  }
}

bool animation_player::all_complete() const {
  return std::ranges::none_of(timelines_,
                              [](const timeline& line) { return static_cast<bool>(line.target); });
}

void animation_player::update(milliseconds elapsed) {
  // A timeline that an event adds begins with the next frame.
  auto line = timelines_.begin();
  for (auto count = timelines_.size(); count > 0; --count) advance(*line++, elapsed);
  timelines_.remove_if([](const timeline& each) { return !each.target; });
}

void animation_player::advance(timeline& line, milliseconds elapsed) {
  line.time += elapsed;
  for (step& each : line.steps) {
    if (!line.target || each.start > line.time) return;
    if (each.done) continue;
    each.done = line.time >= each.start + each.duration;
    // 50 ms into a step of 200 ms gives 0.25. A step of no length is done as soon as it starts, so
    // it never divides by zero.
    const double progress = each.done ? 1 : seconds(line.time - each.start) / each.duration;
    log_.attempt([&] { std::visit(step_applier{line.target->transform(), progress}, each.action); });
  }
  if (std::ranges::all_of(line.steps, &step::done)) line.target = {};
}

}  // namespace brek::standin
