#pragma once

#include <string>

#include "tutorial/tutorial.h"

namespace brek {

struct building_flow_config {
  tutorial_npc_config npc_config;
  std::string buildsite;
  std::string object_type;
  std::string text_first;   // While the site is to be put, or is being built.
  std::string text_second;  // While it waits for the completing tap.
  bool left = false;
  bool side = false;  // For the first bubble only.
};

// Both return when the building stands and the player has let go of the screen.
task<> do_restore_building(tutorial& ctx, building_flow_config config);
task<> do_factory_building(tutorial& ctx, building_flow_config config);

}  // namespace brek
