/*
 * Turns the finger's point into the cell position of an object that is being placed. follow()
 * centres the object, then pulls it to a free gap or into a lesson's cells, but never refuses a
 * point; is_possible() judges the outcome, and paint() colours the frame by that. All of them work
 * on the one position_.
 */
#include "standin/tools/placement.h"

#include <cmath>
#include <limits>

#include "standin/server/cells.h"

namespace brek::standin {
namespace {

constexpr int gap_search_cells = 3;
constexpr double snap_cells = 1;

void paint_frame(canvas& target, const camera& view, cell_rect cells, rgba color) {
  const auto [a, b, c, d] = view.outline_of(cells);
  target.fill_polygon(std::array{a, b, c, d}, {color.red, color.green, color.blue, 0.45});
  target.stroke_path(std::array{a, b, c, d, a}, color, view.cell_size() * 0.2);
}

}  // namespace

void placement::follow(screen_point finger) {
  const world_position ground = kit_.view.screen_to_world(finger);
  const int width = type_.info.width;
  const int height = type_.info.height;
  // An object 3 wide under x 10.2 would start at 8.7, which is rounded to 9.
  position_ = {static_cast<int>(std::lround(ground.x - width / 2.0)),
               static_cast<int>(std::lround(ground.y - height / 2.0))};
  if (has_home()) {
    position_ = nearest_gap(ground);
    return;
  }
  // The size test keeps the clamp's bounds in order. An area from x 4 that is 6 wide holds a 3
  // wide object at 4 to 7; if several areas are near, the last one decides.
  for (const cell_rect area : kit_.gate.enabled_cells()) {
    if (!covers(area, ground, snap_cells) || area.w < width || area.h < height) continue;
    position_ = {std::clamp(position_.x, area.x, area.x + area.w - width),
                 std::clamp(position_.y, area.y, area.y + area.h - height)};
  }
}

cell_rect placement::cells() const { return footprint(type_.info, position_); }

// No lesson enables cells for an animal: its yard is the only place for it anyway.
bool placement::is_possible() const {
  return kit_.builder.has_place(type_, position_, moved_id_) && (has_home() || kit_.gate.allows(cells()));
}

void placement::paint(canvas& target) const {
  for (const cell_rect area : kit_.gate.enabled_cells()) paint_frame(target, kit_.view, area, {1, 0.87, 0.3});
  paint_frame(target, kit_.view, cells(), is_possible() ? rgba{0.15, 0.65, 0.15} : rgba{0.88, 0.22, 0.15});
}

bool placement::has_home() const {
  const producer* maker = kit_.rules.producer_of(type_);
  return maker && maker->home;
}

cell_position placement::nearest_gap(world_position ground) const {
  // Tries 49 positions, up to three cells each way. Without a free one the centred position stays,
  // and is_possible() turns it down.
  cell_position nearest = position_;
  double shortest = std::numeric_limits<double>::infinity();
  for (int x = position_.x - gap_search_cells; x <= position_.x + gap_search_cells; ++x) {
    for (int y = position_.y - gap_search_cells; y <= position_.y + gap_search_cells; ++y) {
      const world_position way = center_of(footprint(type_.info, {x, y})) - ground;
      const double distance = std::hypot(way.x, way.y);
      if (distance >= shortest || !kit_.builder.has_place(type_, {x, y}, moved_id_)) continue;
      shortest = distance;
      nearest = {x, y};
    }
  }
  return nearest;
}

}  // namespace brek::standin
