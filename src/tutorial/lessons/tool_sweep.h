#pragma once

#include <functional>
#include <string_view>

#include "tutorial/steps.h"

namespace brek {

struct sweep_targets {
  screen_path path;
  std::size_t to_tap = 0;  // The point of the path at which the cursor opens the tool bubble.
};

// A tool that is taken from an object's bubble and swept over all objects of that kind.
struct tool_sweep {
  std::string_view picture;
  std::string_view bubble_tag;
  int count = 0;  // The quest progress that ends it.
  seconds sweep_time = 1s;
  seconds pointing_delay = 0.1s;
  bool refits_side_bubble = false;  // The text "*begin" lays the NPC's bubble out anew.
};

// Points at an object while `bubble` says "*begin", and shows the sweep while it says "*do". The targets are
// asked for anew for each demonstration. The cursor is hidden when it returns.
task<> teach_sweep(tutorial& ctx, const lesson_texts& texts, npc_bubble& bubble, tool_sweep sweep,
                   std::function<sweep_targets()> targets);

}  // namespace brek
