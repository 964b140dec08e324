#pragma once

#include <memory>

#include "core/game_controller.h"
#include "core/single_request.h"
#include "engine/interactive_object.h"
#include "field/level_crossing.h"
#include "field/railroad/cargo_grid.h"

namespace brek {

// The locomotive with its three wagons, on the farm on view. The engine decides when it comes and goes.
class train_actor : public tick_actor, public train_hooks {
 public:
  train_actor(services& services, level_crossing& crossing) : services_(services), crossing_(crossing) {}

  void process() override;
  void reset() override { reset_train(); }
  void reset_train();

  void run_train_in(callback on_stopped) override;
  void run_train_out(callback on_gone) override;
  void move_train_to_station() override;
  bool is_train_on_station() const override { return train_ && train_->is_on_station; }
  std::optional<world_position> get_train_ph_world_position(std::string_view placeholder) const override;

  // A train that the player has sent takes no more taps, unless the server refuses.
  void train_departure_waiting(bool waiting = true);
  // Shows a crate for every filled box.
  void update_cargos(const cargo_grid& wagon_cargos);

  // The train's paid requests are guarded here: its windows close on their buttons, or may be closed, and
  // open again before the answer.
  bool is_accelerating() const { return accelerating_.under_way(); }
  // Brings the next train at once, unless that is under way already; answers whether it was asked for.
  bool accelerate_train(callback on_success);
  // The goods that a box lacks, bought one purchase at a time.
  const std::shared_ptr<single_request>& buying_goods() const { return buying_goods_; }

 private:
  enum class movement { run_in, run_out };

  struct request {
    movement kind;
    callback on_complete;
  };

  struct locomotive {
    ref<brek3d_interactive_object> object;
    bool is_on_station = false;
    bool is_departure_waiting = false;
    std::optional<request> deferred;    // Until the model has loaded.
    std::optional<callback> departure;  // Started, and not yet on its way.
    bool is_stoped = false;             // The departure waits for a visitor to leave the crossing.
  };

  locomotive& create_train();
  locomotive& existing_train();
  void on_clicked() const;
  void update_cargos();
  ref<sub_model> body() const;
  bool is_model_ready() const;
  void set_on_station(bool on_station);
  void start(request wanted);
  void run_in(callback on_stopped);
  void run_out(callback on_gone);
  void depart();

  services& services_;
  level_crossing& crossing_;
  std::optional<locomotive> train_;
  single_request accelerating_;
  const std::shared_ptr<single_request> buying_goods_ = std::make_shared<single_request>();
};

}  // namespace brek
