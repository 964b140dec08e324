#pragma once

#include <memory>
#include <string>

#include "engine/task.h"
#include "field/visitors/npc_base.h"
#include "tutorial/tutorial_gating.h"

namespace brek {

enum class npc_action { show, idle, move_out, go_out };

inline npc_step stand_idle() { return {.animation = {"idle_1", true}}; }

inline npc_step stand_at_end_of(std::string route_file, std::string animation = "idle_1") {
  return {spline_spec{std::move(route_file)}, true, {std::move(animation), true}};
}

// A lesson's character and its step lists. An empty list is one that it does not have.
struct tutorial_npc_config {
  std::string type;
  npc_steps show;
  npc_steps idle{stand_idle()};
  npc_steps move_out;  // Played before it is removed.
  npc_steps go_out;
};

// A character as a lesson directs it: one that the tutorial has made, or a borrowed visitor. It may outlive
// its body, which then counts as having finished whatever it was doing.
class tutorial_npc : public tracked {
 public:
  tutorial_npc(std::unique_ptr<npc_base> made, tutorial_npc_config config)
      : body(*made), data(std::move(config)), owned_(std::move(made)) {}
  tutorial_npc(npc_base& visitor, tutorial_npc_config config) : body(visitor), data(std::move(config)) {}

  // Raises an error for a list that `data` does not have.
  void do_action(npc_action action, callback on_complete = {});
  bool action_complete() const { return !acting_ || !body; }
  task<> wait_action_complete() const;
  void force(seconds time = 2s);

  rectangle get_screen_rect() const { return body->object->get_screen_rect(); }
  // Allows a tap on it and waits for one, which does not reach its own tap handler.
  task<> wait_click(tutorial_gating& gating);

  bool is_visitor() const { return !owned_; }
  void destroy();

  const ref<npc_base> body;
  tutorial_npc_config data;
  bool just_created = true;

 private:
  std::unique_ptr<npc_base> owned_;
  bool acting_ = false;
};

using npc_handle = std::shared_ptr<tutorial_npc>;

}  // namespace brek
