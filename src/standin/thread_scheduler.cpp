/*
 * Runs script tasks cooperatively, each resumed by `update` once the delay of its current
 * suspension has passed. A started task waits in `threads_` until it finishes or is cancelled, and
 * the next `update` then drops its entry. Resuming, ending and destroying a task all meet in
 * `thread::step`.
 */
#include "standin/thread_scheduler.h"

#include <optional>

#include "engine/concat.h"

namespace brek::standin {

class thread_scheduler::thread : public script_thread {
 public:
  explicit thread(task<> work) : work_(std::move(work)) { work_->attach(stop_); }

  void cancel() override {
    if (!is_live()) return;
    mark_closed();
    // A task may cancel itself while it runs, and its coroutine must not be destroyed under it.
    // `step` does that after the resume returns.
    if (!running_) work_.reset();
  }

  void step(milliseconds elapsed, log_book& log) {
    if (!is_live()) return;
    // Rounded, so that five frames of 20 ms are 0.1 s.
    stop_.delay = std::chrono::round<milliseconds>(stop_.delay) - elapsed;
    if (stop_.delay > 0s) return;

    running_ = true;
    stop_.next.resume();
    running_ = false;

    if (work_->await_ready()) {
      mark_closed();
      // The thread is closed by now, and the result is taken inside the log's `attempt`, so a
      // failure of the task is met there.
      log.attempt([this] { work_->await_resume(); });
    }
    if (!is_live()) work_.reset();
  }

  std::string describe() const {
    const std::string_view file = stop_.reason.where.file_name();
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
    return concat(file.substr(file.rfind('/') + 1), ":", stop_.reason.where.line(), " ", stop_.reason.what);
  }

 private:
  suspension stop_;
  std::optional<task<>> work_;
  bool running_ = false;
};

thread_scheduler::thread_scheduler(log_book& log) : log_(log) {}
thread_scheduler::~thread_scheduler() = default;

ref<script_thread> thread_scheduler::start_thread(task<> work) {
  return *threads_.emplace_back(std::make_unique<thread>(std::move(work)));
}

void thread_scheduler::update(milliseconds elapsed) {
  // By index, since a task may start others.
  for (std::size_t index = 0; index < threads_.size(); ++index) threads_[index]->step(elapsed, log_);
  // Erased only after the loop, so that indices hold while tasks run. Tasks started during the
  // loop were appended, and have had their first step in it too.
  std::erase_if(threads_, [](const auto& each) { return !each->is_live(); });
}

void thread_scheduler::cancel_all() {
  for (std::size_t index = threads_.size(); index > 0; --index) threads_[index - 1]->cancel();
}

std::vector<std::string> thread_scheduler::describe_waits() const {
  std::vector<std::string> lines;
  for (const auto& each : threads_) {
    if (each->is_live()) lines.push_back(each->describe());
  }
  return lines;
}

}  // namespace brek::standin
