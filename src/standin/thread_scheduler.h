#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scripting_server.h"
#include "standin/log_book.h"
#include "standin/parts.h"

namespace brek::standin {

class thread_scheduler : public part, public script_host {
 public:
  explicit thread_scheduler(log_book& log);
  ~thread_scheduler() override;

  ref<script_thread> start_thread(task<> work) override;
  void update(milliseconds elapsed) override;
  void cancel_all();

  // One line for each running task: where it stands and what it waits for.
  std::vector<std::string> describe_waits() const;

 private:
  class thread;

  log_book& log_;
  std::vector<std::unique_ptr<thread>> threads_;
};

}  // namespace brek::standin
