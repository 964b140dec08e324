#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brek {

struct spline_spec {
  std::string file;
  bool reverse = false;
  bool from_current = false;  // The walk starts where the NPC stands.
};

struct npc_animation {
  std::string name;
  bool loop = false;
};

struct npc_step {
  std::optional<spline_spec> spline;
  bool is_point = false;  // Puts the NPC at the route's end instead of walking it.
  npc_animation animation;
};

using npc_steps = std::vector<npc_step>;

inline npc_step walk_along(std::string file) {
  return {.spline = spline_spec{std::move(file)}, .animation = {"move", true}};
}

}  // namespace brek
