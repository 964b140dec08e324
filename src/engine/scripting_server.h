#pragma once

#include "engine/ref.h"
#include "engine/task.h"

namespace brek {

// A running task. Its refs test false once it has ended.
class script_thread : public tracked {
 public:
  // Unwinds the task at once; from inside the task, at its next wait.
  virtual void cancel() = 0;
};

class script_host {
 public:
  virtual ~script_host() = default;

  // The task takes its first step after the frame's game logic. An error is logged and ends only this task.
  virtual ref<script_thread> start_thread(task<> work) = 0;
};

}  // namespace brek
