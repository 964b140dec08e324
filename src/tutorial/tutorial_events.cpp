#include "tutorial/tutorial_events.h"

#include "tutorial/scoped.h"

namespace brek {

std::shared_ptr<event_registration> tutorial_events::store(std::string_view name,
                                                           event_registration registration) {
  return registrations_[std::string(name)] = std::make_shared<event_registration>(std::move(registration));
}

void tutorial_events::set_event_callback(std::string_view name, callback function) {
  store(name, {.destroy_on_fire = true, .callback = std::move(function)});
}

task<> tutorial_events::wait_single_event(std::string name, std::function<bool()> give_up) {
  const auto registration = store(name, {});
  // However the wait ends, it takes its own registration along, but not one that has taken the name since.
  const scoped forget([this, name, registration] {
    if (const auto entry = registrations_.find(name);
        entry != registrations_.end() && entry->second == registration)
      registrations_.erase(entry);
  });
  while (registration->counter < 1 && !(give_up && give_up())) co_await next_frame(name);
}

bool tutorial_events::on_quest_event(std::string_view name, int count) {
  const auto entry = registrations_.find(name);
  if (entry == registrations_.end()) return false;
  const auto registration = entry->second;
  registration->counter += count;
  dispatch(registration->callback);
  // By name, so what the callback has registered under it goes too.
  if (registration->destroy_on_fire) registrations_.erase(std::string(name));
  return registration->handle;
}

}  // namespace brek
