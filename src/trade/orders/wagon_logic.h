#pragma once

#include <optional>

#include "core/game_controller.h"
#include "engine/interactive_object.h"
#include "engine/orders_board.h"
#include "engine/services.h"

namespace brek {

// The orders board's cart. It comes once the board has orders, drives off with each one that is sent, and
// hands the rewards over at its station.
class wagon_actor : public tick_actor, public wagon_hooks {
 public:
  explicit wagon_actor(services& services) : services_(services) {}

  void process() override;
  void reset() override { reset_wagon(); }
  void reset_wagon();

  // Each cuts the running movement short.
  void run_wagon_out();
  void run_wagon_in();
  void show_wagon() override;

  void update_ready_icon() override;
  void force_hide_ready_icon() override;

  bool is_wagon_on_station() const { return wagon_ && wagon_->is_on_station; }
  bool is_wagon_running_in() const { return wagon_ && wagon_->is_running_in; }
  // The wagon's object; none before it is created.
  ref<brek3d_interactive_object> is_created() const { return wagon_ ? wagon_->object : nullptr; }
  std::optional<world_position> get_camera_position() const override;

  // Reads and sets how far the current drive has come, from 0 to 1.
  std::optional<double> get_animation_progress() const;
  void wagon_force(double fraction);

  bool processing_locked = false;

 private:
  using continuation = void (wagon_actor::*)();

  struct wagon_record {
    ref<brek3d_interactive_object> object;
    bool is_on_station = false;
    bool is_running_in = false;
    bool is_waiting_for_click = false;  // Keeps a plain request from hiding the ready icon.
    continuation on_tasks_done = nullptr;
  };

  wagon_record& ensure_have_object();
  wagon_record& existing_wagon();
  ref<sub_model> model(std::string_view name) const;
  void play(std::string_view animation, bool loop);
  wagon_record& begin_movement();
  void drive(wagon_record& wagon, std::string_view animation, continuation next);
  void on_tasks_done();
  void pause_out_of_sight();
  void arrive();

  void show_ready_icon(const wagon_record& wagon);
  void hide_ready_icon(const wagon_record& wagon);
  void on_clicked();

  services& services_;
  std::optional<wagon_record> wagon_;
};

}  // namespace brek
