#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <source_location>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/time.h"

namespace brek {

// What a task waits for and where, so that a stuck one can say so. The text has to outlive the wait.
struct wait_reason {
  wait_reason(std::source_location where = std::source_location::current()) : where(where) {}

  template <std::convertible_to<std::string_view> Text>
  wait_reason(const Text& what, std::source_location where = std::source_location::current())
      : what(what), where(where) {}

  std::string_view what;
  std::source_location where;
};

// Where a chain of tasks has stopped. The engine resumes `next` once `delay` has passed, a frame later at
// least.
struct suspension {
  std::coroutine_handle<> next;
  seconds delay{};
  wait_reason reason;
};

namespace detail {

struct promise_base {
  struct hand_back {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return caller; }
    void await_resume() const noexcept {}

    std::coroutine_handle<> caller;
  };

  std::suspend_always initial_suspend() const noexcept { return {}; }
  hand_back final_suspend() const noexcept { return {caller}; }
  void unhandled_exception() { error = std::current_exception(); }

  suspension* stop = nullptr;
  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr error;
};

template <class T>
struct promise_result : promise_base {
  void return_value(T result) { value.emplace(std::move(result)); }

  std::optional<T> value;
};

template <>
struct promise_result<void> : promise_base {
  void return_void() const {}
};

}  // namespace detail

// A cooperative task. It does nothing until it is awaited or handed to `start_thread`; destroying it unwinds
// its frame, and those of the tasks that it awaits. Parameters go by value unless their owner outlives the
// task.
template <class T = void>
class [[nodiscard]] task {
 public:
  struct promise_type : detail::promise_result<T> {
    task get_return_object() { return task(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };

  task(task&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  task& operator=(task&&) = delete;
  ~task() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return frame_.done(); }

  template <class Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) const {
    frame_.promise().stop = caller.promise().stop;
    frame_.promise().caller = caller;
    return frame_;
  }

  // The result of a finished task; raises the error that ended it.
  T await_resume() const {
    if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
    if constexpr (!std::is_void_v<T>) {
      auto& value = frame_.promise().value;
      if (!value) throw std::logic_error("the task ended without a result");
      return std::move(*value);
    }
  }

  // For the engine: makes this the outermost task of a chain that reports its stops to `stop`.
  void attach(suspension& stop) const {
    frame_.promise().stop = &stop;
    stop.next = frame_;
  }

 private:
  explicit task(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

  std::coroutine_handle<promise_type> frame_;
};

class [[nodiscard]] task_pause {
 public:
  task_pause(seconds delay, wait_reason reason) : delay_(delay), reason_(reason) {}

  bool await_ready() const { return false; }

  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiting) const {
    *waiting.promise().stop = {waiting, delay_, reason_};
  }

  void await_resume() const {}

 private:
  seconds delay_;
  wait_reason reason_;
};

inline task_pause next_frame(wait_reason reason = {}) { return {0s, reason}; }
inline task_pause wait_for(seconds delay, wait_reason reason = {}) { return {delay, reason}; }

// Tests `condition` at once and then every `interval`.
template <class Condition>
task<> poll_until(seconds interval, Condition condition, wait_reason reason = {}) {
  while (!condition()) co_await wait_for(interval, reason);
}

// Runs a task that does not wait to its end now, as a plain call would; raises an error if it waits after
// all.
inline void run_at_once(task<> work) {
  suspension stop;
  work.attach(stop);
  stop.next.resume();
  if (!work.await_ready()) throw std::logic_error("a task that was to run at once waits");
  work.await_resume();
}

// Tests `condition` at once and then every frame.
template <class Condition>
task<> until(Condition condition, wait_reason reason = {}) {
  return poll_until(0s, std::move(condition), reason);
}

}  // namespace brek
