#pragma once

#include <array>
#include <string_view>

#include "engine/time.h"
#include "field/visitors/npc_step.h"

namespace brek {

struct visitor_idle {
  std::string main;                 // The standing loop.
  std::vector<std::string> events;  // One of them is played before standing.
  milliseconds wait_time;
};

// The legs between the edge of the field and a parking place.
struct visitor_sequence {
  npc_steps move_in, cross_in, move_in_1;
  npc_steps country_girl_move_in;  // Her whole first way in, which has no crossing.
  npc_steps move_out, cross_out, move_out_1;
  visitor_idle idle;
};

struct visitor_stroll {
  std::vector<std::string> splines;  // Walked in turn.
  npc_animation animation;
};

struct final_position {
  npc_step park_in, park_out;
  visitor_stroll idle_move;
};

// The visitor kinds, their animations, and one entry of `sequences` and `final_positions` for each place.
struct npc_configs {
  npc_configs();

  static constexpr std::array<std::string_view, 5> supported_npc = {"sheriff", "jill", "country_girl",
                                                                    "townsman", "townswoman"};
  static constexpr std::string_view dialog_animation = "chatter";
  static constexpr std::string_view accept = "done";

  std::vector<visitor_sequence> sequences;
  std::vector<final_position> final_positions;
};

}  // namespace brek
