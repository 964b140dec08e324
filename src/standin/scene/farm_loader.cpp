/*
 * Keeps a cover screen up while a queue of tasks runs, taking one step of the front task per
 * update. A load hands the loader to the game layer to build its tasks; the field task counts out
 * its frames and then switches the farm on view. Once the queue is empty the cover is destroyed
 * and the destination cleared, which also marks the load as over.
 */
#include "standin/scene/farm_loader.h"

#include "engine/controls.h"
#include "standin/windows/screen.h"

namespace brek::standin {

// Takes a moment, as a download would.
class farm_loader::field_task : public loading_task {
 public:
  explicit field_task(farm_loader& loader) : loader_(loader) {}

  void start(progress_window&) override {}

  bool process() override {
    // A double, so that the division keeps its fraction: the first frame gives 1 / 20 = 0.05,
    // which moves the bar to 5.
    constexpr double frame_count = 20;
    loader_.set_progress(++frames_ / frame_count);
    if (frames_ < frame_count) return false;
    loader_.show_destination();
    return true;
  }

 private:
  farm_loader& loader_;
  int frames_ = 0;
};

void farm_loader::load(std::string_view owner_id) {
  // The old value tells whether a load is running. If so, the new destination is kept, but no
  // second cover or set of tasks is made.
  if (std::exchange(destination_, std::string(owner_id))) return;
  cover_ = layouts_.create_from_resource("background_loader", screen_.desktop());
  game_.call([this](game_layer& game) { game.build_loading_tasks(*this); });
}

void farm_loader::add_field_task() { tasks_.push_back(std::make_unique<field_task>(*this)); }

void farm_loader::set_progress_text(std::string_view text) {
  cover_->find_child("progress_text")->set_caption(text);
}

void farm_loader::set_progress(double fraction) {
  cover_->find<progress_bar>("loader_bar")->set_pos(fraction * 100);
}

void farm_loader::update(milliseconds) {
  if (!is_active()) return;
  if (!tasks_.empty()) {
    // Stays true unless process returns false, so a task whose call ends early inside attempt is
    // dropped and cannot block the queue.
    bool done = true;
    screen_.log().attempt([&] {
      if (!std::exchange(front_started_, true)) tasks_.front()->start(*this);
      done = tasks_.front()->process();
    });
    if (!done) return;
    tasks_.pop_front();
    front_started_ = false;
  }
  if (!tasks_.empty()) return;
  cover_->destroy();
  destination_.reset();
}

void farm_loader::show_destination() {
  farm& loaded = server_.farm_of(*destination_);
  // The game layer resets its field before the mirror switches farms. On the first load the mirror
  // is not ready yet, so there is nothing to reset.
  if (field_.is_earth_ready()) game_.call([](game_layer& game) { game.reset_field(); });
  field_.show(loaded);
  for (const callback& listener : listeners_) listener();
  field_.sync();
  server_.changed();
}

}  // namespace brek::standin
