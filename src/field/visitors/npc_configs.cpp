/*
 * Builds the route names and animations for the two parking places. Entry 0 of both lists belongs
 * to place 1 and entry 1 to place 2, so the lists must stay equally long and in the same order.
 */
#include "field/visitors/npc_configs.h"

#include "engine/concat.h"

namespace brek {
namespace {

// With the suffix "_2" the leg "in_1" becomes "npc_track_in_1_2.xml". The country girl's route
// takes no suffix and is the same for both places.
visitor_sequence sequence_with(std::string_view suffix) {
  const auto leg = [&](std::string_view name) {
    return npc_steps{walk_along(concat("npc_track_", name, suffix, ".xml"))};
  };
  return {.move_in = leg("in_1"),
          .cross_in = leg("in_2"),
          .move_in_1 = leg("in_3"),
          .country_girl_move_in = {walk_along("country_girl_track_in.xml")},
          .move_out = leg("out_1"),
          .cross_out = leg("out_2"),
          .move_out_1 = leg("out_3"),
          .idle = {"idle_1", {"idle_2", "idle_3", "idle_4"}, 5000ms}};
}

// For place 2 the strolls run from "npc_track_walk_2_1.xml" to "npc_track_walk_2_3.xml".
final_position position_of(int place) {
  const auto stroll = [&](int number) { return concat("npc_track_walk_", place, "_", number, ".xml"); };
  return {.park_in = walk_along(concat("npc_track_parking_", place, ".xml")),
          .park_out = walk_along(concat("npc_track_parking_out_", place, ".xml")),
          .idle_move = {{stroll(1), stroll(2), stroll(3)}, {"move", true}}};
}

}  // namespace

npc_configs::npc_configs()
    : sequences{sequence_with(""), sequence_with("_2")}, final_positions{position_of(1), position_of(2)} {}

}  // namespace brek
