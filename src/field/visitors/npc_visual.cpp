/*
 * Leads a visitor through its stages: along the way in, over the crossing, to its place, through
 * turns of standing and strolling, and out again until it destroys itself. Each stage queues work
 * on the object and names the stage that follows as its completion callback. The crossing can hold
 * it up: `cross` then remembers the stage, and `resume_from_cross` runs it again. Dismissal is
 * final, so a stroll still under way cannot make the visitor clickable again.
 */
#include "field/visitors/npc_visual.h"

#include "core/existing.h"
#include "engine/random.h"

namespace brek {
namespace {

constexpr seconds hurry = 2s;
constexpr int longest_extra_wait_msec = 5000;

}  // namespace

// The base is initialised first and copies `config.npc`, so the configuration is still whole when
// it is moved into the member.
visitor_visual::visitor_visual(services& services, visitor_config config, visitor_delegate delegate)
    : npc_base(services, config.npc), config_(std::move(config)), delegate_(std::move(delegate)) {}

void visitor_visual::move_in(bool immediate) {
  stopped_before_ = nullptr;
  m_stop_at_cross_ = false;
  immediate_ = immediate;
  services_.scene_objects().add_interactive_object(*object);
  // A single-route arrival goes straight to parking and never enters the crossing stages.
  walk(config_.sequence.move_in,
       config_.single_spline_in ? &visitor_visual::park_in : &visitor_visual::cross_in);
  if (immediate) object->force(hurry);
}

void visitor_visual::cross_in() {
  cross(config_.sequence.cross_in, &visitor_visual::cross_in, &visitor_visual::leave_crossing_in);
}

void visitor_visual::leave_crossing_in() {
  is_crossing_ = false;
  const visitor_sequence& legs = config_.sequence;
  go_to_start_of(legs.move_in_1.front(), legs.cross_in.front().animation, [this] {
    // An immediate arrival skips the last leg and heads for its parking route. `force` is called
    // again because this work was queued after the first call.
    if (!immediate_) return walk(config_.sequence.move_in_1, &visitor_visual::park_in);
    park_in();
    object->force(hurry);
  });
}

void visitor_visual::park_in() { walk({config_.position.park_in}, &visitor_visual::park_in_cb); }

void visitor_visual::park_in_cb() {
  become_idle();
  set_animation("main", config_.sequence.idle.main, true);
  show_order_bubble();
  // A first visitor keeps standing with its bubble shown and never starts the idle rounds.
  if (!config_.is_first) start_idle();
}

void visitor_visual::become_idle() {
  is_idle_ = true;
  object->set_click_callback(delegate_.on_click);
}

void visitor_visual::show_order_bubble() {
  // No bubble is shown over a hidden main model.
  if (object->is_model_visible("main")) object->show_bubble(true);
}

void visitor_visual::start_idle() {
  wait();
  show_order_bubble();
  // The random part keeps visitors from moving in step: with a configured wait of 5000 ms and a
  // draw of 1200, the stroll starts after 6200 ms.
  const milliseconds extra{services_.random().between(1, longest_extra_wait_msec)};
  object->add_wait_time_task(config_.sequence.idle.wait_time + extra, get_world_position());
  run_work([this] { start_idle_iteration(); });
}

void visitor_visual::start_idle_iteration() {
  // Handed back before it had parked, it would otherwise keep every later visitor away.
  if (!is_idle_ && !is_dismissed_) become_idle();

  const visitor_stroll& stroll = config_.position.idle_move;
  object->show_bubble(false);
  add_spline({stroll.splines.at(static_cast<std::size_t>(move_counter))}, false);
  play(stroll.animation);
  // With three routes the counter runs 0, 1, 2 and back to 0, which keeps it within what `at`
  // accepts.
  move_counter = (move_counter + 1) % static_cast<int>(stroll.splines.size());
  run_work([this] { start_idle(); });
}

void visitor_visual::set_active(bool active) {
  // Activation happens only in `become_idle`, so passing true changes nothing.
  if (active) return;
  object->set_click_callback({});
  is_idle_ = false;
  is_dismissed_ = true;
}

void visitor_visual::move_out(bool success, milliseconds wait_time) {
  // What is left of the way in is forgotten, so a visitor sent off while held at the crossing is
  // not called back to it.
  stopped_before_ = nullptr;
  m_stop_at_cross_ = false;
  is_crossing_ = false;
  object->show_bubble(false);
  set_active(false);
  if (!success) return run_out(wait_time);

  object->reset();
  set_animation("main", config_.accept, false);
  object->add_animation_wait_task("main", get_world_position());
  run_work([this, wait_time] { run_out(wait_time); });
}

void visitor_visual::run_out(milliseconds wait_time) {
  object->reset();
  object->add_wait_time_task(wait_time, get_world_position());
  run_work([this] {
    const npc_step& park_out = config_.position.park_out;
    go_to_start_of(park_out, park_out.animation, [this] {
      npc_steps steps = config_.sequence.move_out;
      // The way out of the parking place is put before the first leg in a copy, so both are walked
      // as one sequence and the configuration stays unchanged.
      steps.insert(steps.begin(), config_.position.park_out);
      walk(std::move(steps), &visitor_visual::cross_out);
    });
  });
}

void visitor_visual::cross_out() {
  cross(config_.sequence.cross_out, &visitor_visual::cross_out, &visitor_visual::leave_crossing_out);
}

void visitor_visual::leave_crossing_out() {
  is_crossing_ = false;
  const npc_step& first = config_.sequence.move_out_1.front();
  // The last leg ends in `destroy`, called from the visitor's own callback. The manager therefore
  // frees it later.
  go_to_start_of(first, first.animation,
                 [this] { walk(config_.sequence.move_out_1, &visitor_visual::destroy); });
}

void visitor_visual::destroy() {
  is_idle_ = false;
  is_crossing_ = false;
  stopped_before_ = nullptr;
  // A second call ends here, so the removal is reported once.
  if (!object) return;
  npc_base::destroy();
  dispatch(delegate_.on_removed);
}

// The mark is tested only here: who has set out to cross goes on to the other side.
void visitor_visual::cross(const npc_steps& leg, stage retry, stage next) {
  if (m_stop_at_cross_) {
    stopped_before_ = retry;
    return wait();
  }
  // `leg` is captured by reference and must belong to `config_`, which lives as long as the
  // visitor.
  go_to_start_of(leg.front(), leg.front().animation, [this, &leg, next] { walk(leg, next); });
  // The visitor counts as crossing from its approach to the leg's start, not just on the leg
  // itself.
  is_crossing_ = true;
}

void visitor_visual::resume_from_cross() {
  m_stop_at_cross_ = false;
  // The stage is cleared before it runs, so a repeated call does not start it twice. With nothing
  // held, this does nothing.
  if (const stage retry = std::exchange(stopped_before_, nullptr)) (this->*retry)();
}

void visitor_visual::wait() {
  const visitor_idle& idle = config_.sequence.idle;
  // One random gesture plays once, and the standing loop follows it.
  set_animation("main", services_.random().pick(idle.events), false);
  append_animation("main", idle.main, true);
}

// Its own way will not be finished, so it must not hold the train or be called back to the crossing.
void visitor_visual::do_animation_sequency(npc_steps steps, callback complete) {
  is_crossing_ = false;
  stopped_before_ = nullptr;
  npc_base::do_animation_sequency(std::move(steps), std::move(complete));
}

void visitor_visual::walk(npc_steps steps, stage next) {
  // The base version is called by name, because the override clears `is_crossing_` and the visitor
  // would stop counting as crossing in the middle of the leg.
  npc_base::do_animation_sequency(std::move(steps), [this, next] { (this->*next)(); });
}

void visitor_visual::go_to_start_of(const npc_step& step, const npc_animation& animation, callback next) {
  object->go_to_spline_start(existing(step.spline, "the step's route").file);
  play(animation);
  run_work(std::move(next));
}

void visitor_visual::run_work(callback next) {
  // The callback is set before the start, so work that ends quickly still finds it.
  on_work_done(std::move(next));
  object->start();
}

}  // namespace brek
