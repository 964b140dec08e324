/*
 * Turns calls such as press, wait and end_drawing into cursor_command values, each with a
 * function, a duration or both, and gives them to run. Showing and fading go through
 * change_visible and fade, and the one-point moves end in move_by_path. animating answers from the
 * queue, while tip, is_down and shows_trail let an onlooker read the hand's state. The command
 * functions capture this, so none may be run once the node is gone.
 */
#pragma once

#include "engine/guidance.h"
#include "standin/guidance/command_queue.h"
#include "standin/guidance/stroke_watch.h"
#include "standin/resources/content.h"
#include "standin/windows/node.h"

namespace brek::standin {

// The origin of its rectangle is the fingertip. The layout provides the child "cursor_hand".
class cursor_node : public node, public cursor_widget {
 public:
  cursor_node(screen& owner, sightings& seen);

  void begin_config() override { configuring_ = true; }
  void end_config() override { configuring_ = false; }
  cursor_action play_animation(std::string_view name) override;
  // Holds one action at most: a second call replaces the first together with its interval.
  void set_downtime_action(cursor_action action, seconds time) override {
    downtime_ = {std::move(action), time};
  }

  void queue_mode_on() override { queueing_ = true; }
  void queue_mode_off() override { queueing_ = false; }
  void begin_cycle(int count) override { queue_.begin_cycle(count); }
  void end_cycle() override { queue_.end_cycle(); }
  void stop() override;
  bool animating() const override { return !queue_.empty(); }

  void show_cursor(bool at_once) override { change_visible(true, at_once); }
  void hide_cursor(bool at_once) override { change_visible(false, at_once); }
  void fade_cursor(seconds time, bool in_background) override { fade(opacity_, 0, time, in_background); }
  void unfade_cursor(seconds time) override { fade(opacity_, 1, time, false); }

  void move_by_path(screen_path path, seconds time, bool from_current, bool eased) override;
  void move_to_point(screen_point point, seconds time) override { move_by_path({point}, time, true, true); }
  // A move of zero seconds, so it takes the same way through move_by_path as a timed one, with
  // from_current and eased both true.
  void set_position_on_point(screen_point point) override { move_to_point(point, 0s); }
  void offset(screen_point vector, seconds time) override;
  screen_point click_offset() const override;

  void press(seconds time) override {
    // The call itself leaves pressed_ alone; it changes when the command's function is run.
    run({[this] { set_pressed(true); }, time});
  }
  void release(seconds time) override {
    run({[this] { set_pressed(false); }, time});
  }
  void wait(seconds time) override { run({.duration = time}); }

  void begin_drawing() override;
  void end_drawing() override {
    run({[this] { drawing_ = false; }});
  }
  void fade_drawing(seconds time, bool in_background) override {
    fade(trail_opacity_, 0, time, in_background);
  }

  void attach_widget(ref<widget> carried) override;
  void release_attached() override {
    run({[this] { drop_carried(); }});
  }

  void register_callback(std::string_view name, callback function) override;
  void call(std::string_view name) override;

  void update(milliseconds elapsed) override;

  // What an onlooker sees: where the hand is, and whether it is touching the screen.
  screen_point tip() const { return rect().origin(); }
  // A carried widget counts as a touch by itself: with pressed_ false and carried_ set, a visible
  // hand is down. Only visible() is asked, so opacity_ has no say here.
  bool is_down() const { return visible() && (pressed_ || carried_); }
  // A single point makes no line, so the trail needs two before it shows.
  bool shows_trail() const { return visible() && trail_.size() > 1 && trail_opacity_.value > 0; }

 private:
  // A value on its way to goal, with left seconds to go. By default both are 1 and no time is
  // left, which is opaque and at rest.
  struct opacity {
    void update(seconds elapsed);

    double value = 1;
    double goal = 1;
    seconds left{};
  };

  struct downtime {
    cursor_action action;
    seconds interval;
  };

  void run(cursor_command command);
  void change_visible(bool shown, bool at_once);
  // The callers above pass opacity_ or trail_opacity_, members of this node, so the reference
  // stays good for as long as the node lives.
  void fade(opacity& faded, double goal, seconds time, bool in_background);
  void follow_route(double share);
  void began_move();
  void touch_changed(bool was_down);
  bool hand_in_sight() const;
  void place(screen_point point);
  void set_pressed(bool pressed);
  void drop_carried();
  void start_ripple(std::string_view animation);
  void paint_self(canvas& target) const override;

  command_queue queue_;
  stroke_watch watch_;
  int repeats_seen_ = 0;
  by_name<callback> callbacks_;
  bool configuring_ = false;
  bool queueing_ = false;
  std::optional<downtime> downtime_;
  seconds idle_for_{};

  screen_path route_;
  bool pressed_ = false;
  ref<widget> carried_;
  opacity opacity_;
  screen_path trail_;
  bool drawing_ = false;
  opacity trail_opacity_;
  // Value and goal both start at 0, unlike the other two opacities, so there is no ripple at
  // first.
  opacity ripple_{0, 0};
};

}  // namespace brek::standin
