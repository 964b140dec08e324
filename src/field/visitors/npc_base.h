#pragma once

#include <memory>

#include "engine/interactive_object.h"
#include "engine/services.h"
#include "field/visitors/npc_step.h"

namespace brek {

struct npc_config {
  std::string model;
  std::string npc_type;
  std::optional<int> place;  // A visitor's parking place, from 1.
  std::string sex;
};

// A character that plays animations and walks routes, step by step. Its creator puts `object` on the field.
// Whoever does not own it keeps a `ref`, which tests false once it is destroyed.
class npc_base : public tracked {
 public:
  npc_base(services& services, npc_config config);
  ~npc_base() override { remove_object(); }

  void set_animation(std::string_view model_name, std::string_view animation, bool loop);
  void append_animation(std::string_view model_name, std::string_view animation, bool loop);
  world_position get_world_position() const { return object->get_world_position(); }
  // Queues a walk along a route, or a jump to its end. Raises an error for a route that cannot be loaded.
  void add_spline(const spline_spec& spline, bool is_point);
  // Takes it off the field. A second call does nothing.
  virtual void destroy() { remove_object(); }
  // `complete` is dropped when the NPC is destroyed first, and may itself free the NPC.
  virtual void do_animation_sequency(npc_steps steps, callback complete);

  ref<brek_npc_interactive_object> object;
  const std::string model;
  const std::optional<int> place;
  const std::string sex;
  int move_counter = 0;

 protected:
  // Makes `next` what follows the queued work.
  void on_work_done(callback next) { object->set_complete_callback(std::move(next)); }

  services& services_;

 private:
  struct sequence {
    npc_steps steps;
    callback complete;
  };

  void run_step(const std::shared_ptr<const sequence>& running, std::size_t index);
  void remove_object();

  scene_factory& scene_;
};

}  // namespace brek
