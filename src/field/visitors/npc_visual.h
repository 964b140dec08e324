#pragma once

#include "field/visitors/npc_base.h"
#include "field/visitors/npc_configs.h"

namespace brek {

struct visitor_config {
  npc_config npc;
  visitor_sequence sequence;
  final_position position;
  std::string accept;
  bool single_spline_in = false;  // The way in has no crossing.
  bool is_first = false;          // The first country girl, who stands still once she has parked.
};

struct visitor_delegate {
  callback on_click;
  callback on_removed;
};

// A visitor: it walks in over the level crossing, idles at its parking place, and walks out again. It has a
// click callback exactly while it is parked and not dismissed.
class visitor_visual : public npc_base {
 public:
  visitor_visual(services& services, visitor_config config, visitor_delegate delegate);

  const std::string& kind() const { return config_.npc.npc_type; }

  // `immediate` hurries the visitor of an order that was there already.
  void move_in(bool immediate);
  void move_out(bool success, milliseconds wait_time);
  void destroy() override;

  bool is_active() const { return is_idle_; }
  void set_active(bool active);

  // From the moment it commits to the crossing until it is over.
  bool is_crossing() const { return is_crossing_; }
  void stop_at_cross() { m_stop_at_cross_ = true; }
  void resume_from_cross();

  // Someone else's steps take the visitor off its way; `start_idle_iteration` hands it back.
  void do_animation_sequency(npc_steps steps, callback complete) override;
  void start_idle_iteration();

 private:
  using stage = void (visitor_visual::*)();

  void cross_in();
  void leave_crossing_in();
  void park_in();
  void park_in_cb();
  void become_idle();
  void start_idle();
  void show_order_bubble();

  void run_out(milliseconds wait_time);
  void cross_out();
  void leave_crossing_out();

  void cross(const npc_steps& leg, stage retry, stage next);
  void wait();
  void walk(npc_steps steps, stage next);
  void go_to_start_of(const npc_step& step, const npc_animation& animation, callback next);
  void run_work(callback next);
  void play(const npc_animation& animation) { set_animation("main", animation.name, animation.loop); }

  const visitor_config config_;
  const visitor_delegate delegate_;
  bool immediate_ = false;
  bool is_idle_ = false;
  bool is_dismissed_ = false;
  bool is_crossing_ = false;
  bool m_stop_at_cross_ = false;
  stage stopped_before_ = nullptr;  // `cross_in` or `cross_out`, while it stands before the crossing.
};

}  // namespace brek
