/*
 * Compares the trip due at the platform with the trip last shown, and starts a run when they
 * differ. Showing a farm puts the train in place at once, while later changes go through update. A
 * run blocks the next one until its callback clears `is_moving_`.
 */
#include "standin/scene/train_dispatcher.h"

namespace brek::standin {

std::optional<int> train_dispatcher::due_trip() const {
  const station* place = books_.station_of(field_.shown());
  if (!place || place->state != locomotive_state::loading) return {};
  return place->trip;
}

void train_dispatcher::on_farm_shown() {
  is_moving_ = false;
  shown_trip_ = due_trip();
  if (shown_trip_) game_.call([](game_layer& game) { game.train().move_train_to_station(); });
}

void train_dispatcher::update(milliseconds) {
  if (!field_.is_earth_ready() || is_moving_ || due_trip() == shown_trip_) return;
  is_moving_ = true;
  // A change from trip 4 to trip 5 takes two runs: this one clears the shown trip and sends the
  // train out, and an update after the stop brings 5 in.
  shown_trip_ = shown_trip_ ? std::nullopt : due_trip();
  const callback stopped = [this] { is_moving_ = false; };
  game_.call([&](game_layer& game) {
    shown_trip_ ? game.train().run_train_in(stopped) : game.train().run_train_out(stopped);
  });
}

bool train_dispatcher::open_platform_dialog() {
  if (!due_trip()) {
    return field_.is_home() &&
           dialogs_.open("ui_platform_arrival_dlg", platform_arrival_params{books_.cooldown_time});
  }
  bool is_on_station = false;
  game_.call([&](game_layer& game) { is_on_station = game.train().is_train_on_station(); });
  return is_on_station && dialogs_.open("ui_platform_dlg", platform_params{books_.offer_length});
}

}  // namespace brek::standin
