/*
 * Takes the cart through a cycle: drive out, pause, drive in, stand at the station. Each step
 * queues a task on the scene object and stores the following step in the wagon record, and the
 * object's complete callback calls it. The record is made on demand and dropped by a reset. Its
 * flags decide whether the ready icon may show or hide and whether a click counts.
 */
#include "trade/orders/wagon_logic.h"

#include <utility>

#include "core/existing.h"
#include "engine/dialogs.h"
#include "engine/game_state.h"
#include "engine/quests.h"
#include "trade/orders/lesson_quests.h"

namespace brek {
namespace {

constexpr std::string_view body = "main";
constexpr std::string_view ready_icon = "click_fx";

// Every movement waits in this pose; the model's animations carry the drive.
constexpr world_position station{35, 30, 0};
constexpr milliseconds pause_between_drives = 1500ms;

}  // namespace

void wagon_actor::process() {
  if (processing_locked) return;
  if (!services_.native().is_user_xml()) return reset_wagon();
  // An existing wagon is left alone, so repeated calls do not disturb a drive.
  if (!wagon_ && services_.board_orders().have_orders()) run_wagon_in();
}

void wagon_actor::reset_wagon() {
  // The object leaves the scene first, because the record about to be dropped holds the handle to
  // it.
  if (const auto object = is_created()) services_.scene_objects().remove_interactive_object(*object);
  wagon_.reset();
}

// The reference points into wagon_ and is valid only until reset_wagon empties it.
wagon_actor::wagon_record& wagon_actor::ensure_have_object() {
  if (wagon_) return *wagon_;
  auto& scene = services_.scene_objects();
  const auto object = scene.create_interactive_object();
  object->add_model(body, "wagon_1");
  object->add_model(ready_icon, "click_fx");
  object->set_model_transform(ready_icon, {0, 0, 1});
  scene.add_interactive_object(*object);
  object->set_complete_callback(guard(*this, [this] { on_tasks_done(); }));
  object->set_click_callback(guard(*this, [this] { on_clicked(); }));
  return wagon_.emplace(wagon_record{.object = object});
}

// Gives null while there is no wagon, which turns play and wagon_force into no-ops.
ref<sub_model> wagon_actor::model(std::string_view name) const {
  return wagon_ ? wagon_->object->get_model(name) : nullptr;
}

void wagon_actor::play(std::string_view animation, bool loop) {
  if (const auto main = model(body)) main->set_animation(animation, loop);
}

wagon_actor::wagon_record& wagon_actor::begin_movement() {
  wagon_record& wagon = ensure_have_object();
  wagon.is_on_station = wagon.is_running_in = false;
  // Cleared before the object is reset, so that a completion reported by the interrupted tasks
  // would find no step to run.
  wagon.on_tasks_done = nullptr;
  // Set directly, because hide_ready_icon would leave the icon up while is_waiting_for_click is
  // true.
  wagon.object->set_model_visible(ready_icon, false);
  wagon.object->set_model_visible(body, true);
  wagon.object->reset();
  return wagon;
}

// For the continuations, which run only while it is there.
wagon_actor::wagon_record& wagon_actor::existing_wagon() { return existing(wagon_, "the wagon"); }

void wagon_actor::drive(wagon_record& wagon, std::string_view animation, continuation next) {
  // Stored before start, so the step is in place however soon the task completes.
  wagon.on_tasks_done = next;
  play(animation, false);
  wagon.object->add_animation_wait_task(body, station);
  wagon.object->start();
}

void wagon_actor::on_tasks_done() {
  // The step is taken out before it runs, because it may store its own successor.
  // pause_out_of_sight, for example, stores run_wagon_in, and clearing the field afterwards would
  // break the chain.
  if (const continuation next = wagon_ ? std::exchange(wagon_->on_tasks_done, nullptr) : nullptr)
    (this->*next)();
}

// One call leads through the whole round: run_out, a pause of 1.5 s, run_back, and then arrive at
// the station.
void wagon_actor::run_wagon_out() {
  wagon_record& wagon = begin_movement();
  wagon.object->play_sound("carriage_start");
  drive(wagon, "run_out", &wagon_actor::pause_out_of_sight);
}

void wagon_actor::pause_out_of_sight() {
  wagon_record& wagon = existing_wagon();
  hide_ready_icon(wagon);
  wagon.on_tasks_done = &wagon_actor::run_wagon_in;
  // The pause is a task like the drives, so a new movement cuts it short in the same way.
  wagon.object->add_wait_time_task(pause_between_drives, station);
  wagon.object->start();
}

void wagon_actor::run_wagon_in() {
  wagon_record& wagon = begin_movement();
  wagon.is_running_in = true;
  drive(wagon, "run_back", &wagon_actor::arrive);
}

void wagon_actor::arrive() {
  wagon_record& wagon = existing_wagon();
  wagon.is_on_station = true;
  wagon.is_running_in = false;
  // From here hide_ready_icon does nothing until force_hide_ready_icon clears the flag.
  wagon.is_waiting_for_click = true;
  play("idle", true);
  wagon.object->play_sound("carriage_stop");
  update_ready_icon();
}

void wagon_actor::show_wagon() {
  wagon_record& wagon = begin_movement();
  wagon.is_on_station = true;
  play("idle", true);
  // No task is queued here to place the wagon, so its position is set directly.
  wagon.object->set_transform(station);
  update_ready_icon();
}

// Creates the wagon if there is none. A new record is not on the station, so its icon stays hidden
// whatever the board says.
void wagon_actor::update_ready_icon() {
  wagon_record& wagon = ensure_have_object();
  const bool ready = wagon.is_on_station && services_.board_orders().is_order_ready();
  ready ? show_ready_icon(wagon) : hide_ready_icon(wagon);
}

void wagon_actor::force_hide_ready_icon() {
  wagon_record& wagon = ensure_have_object();
  wagon.is_waiting_for_click = false;
  hide_ready_icon(wagon);
}

void wagon_actor::show_ready_icon(const wagon_record& wagon) {
  // Without this return, each update would start the icon's entry animation over again.
  if (wagon.object->is_model_visible(ready_icon)) return;
  wagon.object->set_model_visible(ready_icon, true);
  if (const auto icon = model(ready_icon)) {
    icon->set_animation("ready_in", false);
    // Follows ready_in, which plays once, and then loops.
    icon->append_animation("ready", true);
  }
}

void wagon_actor::hide_ready_icon(const wagon_record& wagon) {
  if (!wagon.is_waiting_for_click) wagon.object->set_model_visible(ready_icon, false);
}

void wagon_actor::on_clicked() {
  auto& quests = services_.quests_processor();
  const bool in_own_lesson =
      quests.is_quest_active(orders_board_quest) || quests.is_quest_active(wagon_quest);
  // In tutorial mode the wagon reacts only during the two lessons that use it.
  if (quests.is_tutorial_mode() && !in_own_lesson) return;
  // Clicks on a driving wagon are ignored.
  if (!wagon_ || !wagon_->is_on_station) return;

  auto& board = services_.board_orders();
  // With nothing to collect, the click opens the board, and the quest event below is not fired.
  if (!board.is_order_ready()) return services_.dialogs().show_orders_dialog();
  board.collect_completed_order_from_wagon(wagon_->object->get_click_point());
  quests.fire_quest_event("wagon:clicked", 1);
}

std::optional<world_position> wagon_actor::get_camera_position() const {
  if (!wagon_) return {};
  return wagon_->object->get_world_position_for_placeholder(body, "camera");
}

std::optional<double> wagon_actor::get_animation_progress() const {
  const auto main = model(body);
  // Rules out a division by zero as well as a missing model. Otherwise 1 s into an animation of 4
  // s gives 0.25.
  if (!main || main->get_animation_length() <= 0s) return {};
  return main->get_animation_time() / main->get_animation_length();
}

// The reverse of get_animation_progress: 0.25 of a 4 s animation sets its time to 1 s. The
// fraction is not clamped here.
void wagon_actor::wagon_force(double fraction) {
  if (const auto main = model(body)) main->set_animation_time(fraction * main->get_animation_length());
}

}  // namespace brek
