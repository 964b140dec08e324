#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/callback.h"
#include "engine/task.h"

namespace brek {

struct event_registration {
  int counter = 0;
  bool handle = true;
  bool destroy_on_fire = false;
  brek::callback callback;
};

// The quest events that the running lesson listens to. A name holds one registration, the latest.
class tutorial_events {
 public:
  void add(std::string_view name, event_registration registration = {}) {
    store(name, std::move(registration));
  }
  // Runs at most once, and possibly after the step that set it has ended.
  void set_event_callback(std::string_view name, callback function);
  // Only an event that comes after the call counts. `give_up` ends the wait when the event can no longer
  // come.
  task<> wait_single_event(std::string name, std::function<bool()> give_up = {});
  void clear() { registrations_.clear(); }

  // Answers whether the event was handled.
  bool on_quest_event(std::string_view name, int count);

 private:
  std::shared_ptr<event_registration> store(std::string_view name, event_registration registration);

  std::map<std::string, std::shared_ptr<event_registration>, std::less<>> registrations_;
};

}  // namespace brek
