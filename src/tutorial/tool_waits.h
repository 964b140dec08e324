#pragma once

#include <functional>

#include "tutorial/tutorial.h"

namespace brek {

// Two demonstrations, of which one starts each time an object's bubble opens or closes.
struct tool_demonstrations {
  std::function<task<>()> show_tool_func;  // The bubble is up: how to use its tool.
  std::function<task<>()> move_tool_func;  // It is not: how to open it.
  bool sync_mode = false;                  // The matching one runs in every pass, and does its own waiting.
};

bool is_tool_bubble_up(const tutorial& ctx);

task<> demonstrate_until(tutorial& ctx, std::function<bool()> is_complete,
                         tool_demonstrations demonstrations);
task<> wait_quests_progress(tutorial& ctx, int num, tool_demonstrations demonstrations);
task<> wait_quests_factory_progress(tutorial& ctx, qvn_object_state num_state, std::string type_object,
                                    tool_demonstrations demonstrations);

}  // namespace brek
