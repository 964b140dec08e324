#pragma once

#include <vector>

#include "engine/scripting_server.h"

namespace brek {

// The owner of tasks: they end with it at the latest.
class thread_group {
 public:
  explicit thread_group(script_host& host) : host_(host) {}
  thread_group(const thread_group&) = delete;
  thread_group& operator=(const thread_group&) = delete;
  ~thread_group() { cancel_all(); }

  ref<script_thread> start_thread(task<> work) {
    std::erase_if(threads_, [](const auto& thread) { return !thread; });
    return threads_.emplace_back(host_.start_thread(std::move(work)));
  }

  // Newest first, since a later task may use what an earlier one holds.
  void cancel_all() {
    while (!threads_.empty()) {
      const auto thread = std::move(threads_.back());
      threads_.pop_back();
      if (thread) thread->cancel();
    }
  }

 private:
  script_host& host_;
  std::vector<ref<script_thread>> threads_;
};

}  // namespace brek
