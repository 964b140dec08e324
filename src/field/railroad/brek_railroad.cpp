/*
 * Keeps the railway track in step with the platform: broken while it is a build site, whole once
 * it stands. Both tracks are constant tables of single pieces and evenly spaced rows, and laying
 * one first clears away the other.
 */
#include "field/railroad/brek_railroad.h"

#include <span>

namespace brek {
namespace {

constexpr double track_z = -0.15;

struct unique_piece {
  std::string_view model;
  double x;
  double y;
};

// Piece number index stands at first_x + index * step. Nine pieces from -4 with a step of 6 end at
// -4 + 8 * 6 = 44, short of the end of the line at 47.6.
struct row {
  std::string_view model;
  double first_x;
  double y;
  int count;
  double step;
};

constexpr unique_piece broken_pieces[] = {
    {"rr_broken_bridge", 56.9, -10.5},
    {"rr_end_of_line", 47.6, -10.6},
    {"rr_end_of_line_dirt", 49.4, -10.6},
    {"rr_broken_end_of_line", 63.3, -10.5},
};
constexpr row broken_rows[] = {
    {"rr_fragment", -4, -10.6, 9, 6},
    {"rr_fragment_dirt", -10, -10.6, 10, 6},
    {"rr_broken_fragment", 76.97, -10.5, 4, 24},
};

constexpr unique_piece whole_pieces[] = {{"rr_bridge", 56.9, -10.5}};
// The dirt comes in two rows with a gap for the bridge at 56.9: the first ends at -11.6 + 10 * 6 =
// 48.4, the second starts at 66.5.
constexpr row whole_rows[] = {
    {"rr_fragment", -4, -10.6, 25, 6},
    {"rr_fragment_dirt", -11.6, -10.6, 11, 6},
    {"rr_fragment_dirt", 66.5, -10.6, 14, 6},
};

struct track {
  std::span<const unique_piece> pieces;
  std::span<const row> rows;
};

constexpr track broken_track{broken_pieces, broken_rows};
constexpr track whole_track{whole_pieces, whole_rows};

void lay(scene_factory& scene, const track& wanted, const track& replaced) {
  // Row pieces are removed by model, whichever track they came from, so laying a track again does
  // not double them. A new row model has to be added to this list too.
  for (const auto* model : {"rr_fragment", "rr_fragment_dirt", "rr_broken_fragment"})
    scene.remove_static_objects(model);
  for (const auto& piece : replaced.pieces) scene.remove_unique_static_object(piece.model);

  for (const auto& [model, x, y] : wanted.pieces) scene.add_unique_static_object(model, {x, y, track_z});
  for (const auto& [model, first_x, y, count, step] : wanted.rows) {
    for (int index = 0; index < count; ++index)
      scene.add_static_object(model, {first_x + index * step, y, track_z});
  }
}

}  // namespace

void check_railroad(scene_factory& scene, std::string_view added_object_type) {
  if (added_object_type == "platform_buildsite") lay(scene, broken_track, whole_track);
  if (added_object_type == "platform") lay(scene, whole_track, broken_track);
}

}  // namespace brek
