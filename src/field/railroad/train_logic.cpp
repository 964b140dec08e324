/*
 * Keeps the train object and moves it between away, arriving, at the station and departing.
 * Requests to run in or out go through start, which holds them until the model is ready; process,
 * called on ticks, then starts the held one. A departure takes a further step: run_out records it,
 * and depart sets it off from process once the crossing is free. Crates follow the filled boxes of
 * the cargo grid, separately from the movements.
 */
#include "field/railroad/train_logic.h"

#include <stdexcept>
#include <utility>

#include "core/existing.h"
#include "core/server_commands.h"
#include "engine/concat.h"
#include "engine/devlog.h"
#include "engine/dialogs.h"

namespace brek {
namespace {

constexpr world_position train_translation{4, 0, -0.2};

// Also the name of its placeholder.
std::string crate_name(box_index index) { return concat(index.wagon, "_", index.place); }

}  // namespace

void train_actor::process() {
  if (!train_) return;
  // A held run_out that starts here records its departure, so the line below can send it off in
  // the same call.
  if (is_model_ready() && train_->deferred) start(take(train_->deferred, "the held movement"));
  if (existing_train().departure) depart();
}

// A departure ends here too, or the visitors would wait at the crossing for ever.
void train_actor::reset_train() {
  if (!train_) return;
  services_.scene_objects().remove_interactive_object(*train_->object);
  // Held movements and a pending departure vanish with the train, and their callbacks are not run.
  train_.reset();
  crossing_.is_running = false;
}

void train_actor::run_train_in(callback on_stopped) {
  create_train();
  start({movement::run_in, std::move(on_stopped)});
  update_cargos();
}

void train_actor::run_train_out(callback on_gone) {
  create_train();
  start({movement::run_out, std::move(on_gone)});
}

// Puts the train at the station without the arrival run, so it can be tapped at once.
void train_actor::move_train_to_station() {
  const locomotive& train = create_train();
  set_on_station(true);
  train.object->set_visible(true);
  if (const auto model = body()) model->set_animation("idle_in", true);
  update_cargos();
}

std::optional<world_position> train_actor::get_train_ph_world_position(std::string_view placeholder) const {
  if (!train_) return {};
  return train_->object->get_world_position_for_placeholder("train", placeholder);
}

bool train_actor::accelerate_train(callback on_success) {
  auto answers = accelerating_.try_start({.success = std::move(on_success)});
  // While an earlier request is under way there are no `answers`: no command is sent, the new
  // callback is dropped, and the caller gets false.
  if (answers) run_server_command(services_, brek_locomotive_accelerate_train_command{}, std::move(*answers));
  return answers.has_value();
}

void train_actor::train_departure_waiting(bool waiting) {
  if (train_) train_->is_departure_waiting = waiting;
}

train_actor::locomotive& train_actor::create_train() {
  // An existing train is reused, so each movement may call this first.
  if (train_) return *train_;
  const object_info* engine = services_.object_factory().get_object_info_by_type_name("train");
  const object_info* crate = services_.object_factory().get_object_info_by_type_name("train_box");
  // The check comes before the scene object is made, so a missing type leaves no half-built train
  // behind.
  if (!engine) throw std::runtime_error("not found object type train");

  const auto object = services_.scene_objects().create_interactive_object();
  locomotive& train = train_.emplace(locomotive{.object = object});
  object->add_model("train", engine->model_path);
  object->set_model_transform("train", train_translation);
  services_.scene_objects().add_interactive_object(*object);
  object->set_click_callback(guard(*this, [this] { on_clicked(); }));
  // Without a crate type the train still runs; update_cargos skips crates whose model it does not
  // find.
  if (!crate) return train;

  for (const box_index index : all_box_indexes) {
    const std::string name = crate_name(index);
    object->add_model(name, crate->model_path);
    // One name serves as both model and placeholder: wagon 2, place 3 gives "2_3".
    object->set_model_placeholder("train", name, name);
  }
  return train;
}

// What is done once the train exists.
train_actor::locomotive& train_actor::existing_train() { return existing(train_, "the train"); }

void train_actor::on_clicked() const {
  if (train_ && train_->is_on_station && !train_->is_departure_waiting)
    services_.dialogs().show_platform_dialog();
}

ref<sub_model> train_actor::body() const { return train_ ? train_->object->get_model("train") : nullptr; }

bool train_actor::is_model_ready() const {
  const auto model = body();
  return model && model->is_ready();
}

void train_actor::set_on_station(bool on_station) {
  locomotive& train = existing_train();
  train.is_on_station = on_station;
  // Any change of station state ends the waiting for a departure, so a train that arrives later
  // can be tapped again.
  train.is_departure_waiting = false;
}

void train_actor::start(request wanted) {
  const bool arrives = wanted.kind == movement::run_in;
  if (!is_model_ready()) {
    services_.devlog().print(arrives ? "train:run_in model is not ready"
                                     : "train:run_out model is not ready");
    // There is room for one held movement. A later request replaces an earlier one, whose callback
    // then never runs.
    existing_train().deferred = std::move(wanted);
    return;
  }
  arrives ? run_in(std::move(wanted.on_complete)) : run_out(std::move(wanted.on_complete));
}

void train_actor::run_in(callback on_stopped) {
  set_on_station(false);
  const locomotive& train = existing_train();
  train.object->set_visible(true);
  const auto stop = [this, on_stopped = std::move(on_stopped)] {
    locomotive& stopped = existing_train();
    // The train counts as being at the station only when the run-in animation ends, so taps on a
    // moving train do nothing.
    stopped.is_on_station = true;
    stopped.object->play_sound("train_stop");
    dispatch(on_stopped);
  };
  body()->set_animation("run_in", false, guard(*train.object, stop));
  body()->append_animation("idle_in", true);
}

// A departure counts as running from here on, so that no further visitor steps onto the crossing. Whether it
// is held is left to the frame, which has the visitors say first whether one is on the crossing.
void train_actor::run_out(callback on_gone) {
  set_on_station(false);
  crossing_.is_running = true;
  locomotive& train = existing_train();
  train.object->play_sound("train_start");
  train.departure = std::move(on_gone);
}

void train_actor::depart() {
  locomotive& train = existing_train();
  // The departure stays recorded while a visitor is on the crossing, so process tries again on its
  // next call.
  if (crossing_.npc_crossing) {
    train.is_stoped = true;
    return;
  }
  // A held train sets off anew.
  if (std::exchange(train.is_stoped, false)) train.object->play_sound("train_start");
  const auto vanish = [this, on_gone = take(train.departure, "the departure")] {
    // The crossing stays closed to new visitors until the run-out animation has ended. The object
    // is then hidden, not removed, and the next run-in shows it again.
    crossing_.is_running = false;
    existing_train().object->set_visible(false);
    dispatch(on_gone);
  };
  body()->set_animation("run_out", false, guard(*train.object, vanish));
}

void train_actor::update_cargos() {
  const auto& source = services_.locomotive();
  // If there is no record, an empty one takes its place, and the crates are still brought up to
  // date.
  const auto record = source.get_locomotive_data().value_or(locomotive_record{});
  update_cargos(process_orders(services_, record.orders, locomotive_help_data(source.get_help_data())));
}

void train_actor::update_cargos(const cargo_grid& wagon_cargos) {
  if (!train_) return;
  auto& object = *train_->object;
  for (const box_index index : all_box_indexes) {
    const std::string name = crate_name(index);
    const auto crate = object.get_model(name);
    if (!crate) continue;

    const cargo_box* box = wagon_cargos.find(index);
    const bool shown = box && box->is_filled();
    // The appearing animation plays only for a crate that was not visible before, so repeated
    // updates do not restart it.
    if (shown && !object.is_model_visible(name)) {
      crate->set_animation("uppear", false);
      crate->append_animation("idle", true);
    }
    object.set_model_visible(name, shown);
  }
}

}  // namespace brek
