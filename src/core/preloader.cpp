/*
 * Preloads a list of models behind the loading screen and shows the progress.
 * `build_loading_tasks` queues a task that handles one name on each `process` call and marks the
 * preloader as loaded at the end, so later queues hold only the field task.
 */
#include "core/preloader.h"

#include <cmath>
#include <string>

#include "engine/resources.h"
#include "engine/strings.h"

namespace brek {

// One resource per frame, so that the loading screen keeps moving.
class preloader::list_task : public loading_task {
 public:
  explicit list_task(preloader& owner) : owner_(owner) {}

  void start(progress_window& window) override { window_ = &window; }

  bool process() override {
    // Tested before the division below, so an empty list finishes at once. Three models take four
    // calls, showing 0%, 34% and 67% before the last one returns true.
    if (done_ == owner_.models_.size()) {
      owner_.already_loaded_ = true;
      return true;
    }
    show_progress(static_cast<double>(done_) / static_cast<double>(owner_.models_.size()));
    preload(owner_.models_[done_++]);
    return false;
  }

 private:
  void show_progress(double progress) {
    const auto text =
        owner_.services_.strings().load("*ProgressStatusPreloadingResources", "Preloading resources ");
    window_->set_progress_text(text + std::to_string(static_cast<int>(std::ceil(progress * 100))) + "%");
    window_->set_progress(progress);
  }

  void preload(std::string_view name) {
    auto& resources = owner_.services_.resources();
    const auto type = resources.get_managed_resource(name);
    // A name that the resource service doesn't manage is skipped, yet still counts as progress.
    if (!type) return;
    type == qvn_resource_type::model ? resources.preload_model(name) : resources.touch(name);
  }

  preloader& owner_;
  progress_window* window_ = nullptr;
  std::size_t done_ = 0;
};

void preloader::build_loading_tasks(loading_queue& queue) {
  if (!already_loaded_) queue.add_scripting_task(std::make_unique<list_task>(*this));
  queue.add_field_task();
}

}  // namespace brek
