#pragma once

#include <memory>
#include <string_view>

namespace brek {

class progress_window {
 public:
  virtual ~progress_window() = default;

  virtual void set_progress_text(std::string_view text) = 0;
  virtual void set_progress(double fraction) = 0;
};

// Started once, then processed every frame until it answers true. The window outlives the task.
class loading_task {
 public:
  virtual ~loading_task() = default;

  virtual void start(progress_window& window) = 0;
  virtual bool process() = 0;
};

// Runs its tasks in the order in which they were added.
class loading_queue {
 public:
  virtual ~loading_queue() = default;

  virtual void add_scripting_task(std::unique_ptr<loading_task> task) = 0;
  // The engine's own task, which loads the field.
  virtual void add_field_task() = 0;
};

}  // namespace brek
