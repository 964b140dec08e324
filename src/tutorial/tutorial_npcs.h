#pragma once

#include <map>
#include <vector>

#include "tutorial/tutorial_npc.h"

namespace brek {

class visitor_manager;

// The tutorial's cast. Those in the registry stay on the field from one lesson to the next.
class tutorial_npcs {
 public:
  tutorial_npcs(services& services, visitor_manager& npc_logic)
      : services_(services), npc_logic_(npc_logic) {}

  // The registered one of that type, else a visitor of that type, else a new registered one.
  npc_handle get_npc(tutorial_npc_config config);
  // A new one that is not registered; it stands on the field until it is destroyed.
  npc_handle create_npc(tutorial_npc_config config);
  // The registered one of that type, else the visitor who is not yet leaving.
  ref<npc_base> find_speaker(std::string_view type) const;

  // At once.
  void remove_npc(std::string_view type);
  // These let an NPC walk its `move_out` steps first.
  void remove_npc(const npc_handle& npc);
  void remove_all_npc();
  // Every NPC that the tutorial has made, at once.
  void destroy_own();

 private:
  npc_handle registered(std::string_view type) const;

  services& services_;
  visitor_manager& npc_logic_;
  std::vector<npc_handle> made_;
  std::map<std::string, npc_handle, std::less<>> registry_;
};

}  // namespace brek
