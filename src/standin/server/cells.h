/*
 * Tests cell rectangles whose left and top edges belong to them and whose right and bottom edges
 * do not.
 */
#pragma once

#include "engine/geometry.h"
#include "engine/object_info.h"

namespace brek::standin {

inline cell_rect footprint(const object_info& type, cell_position at) {
  return {at.x, at.y, type.width, type.height};
}

// Neighbours that share an edge do not overlap: with x = 0, w = 2 and x = 2, the test 2 < 0 + 2
// fails.
inline bool overlap(cell_rect a, cell_rect b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Touching the outer edge from inside is allowed, so a rectangle encloses itself.
inline bool encloses(cell_rect outer, cell_rect inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// The point lies on the cells, or no further than `slack` beside them.
inline bool covers(cell_rect cells, world_position point, double slack = 0) {
  return point.x >= cells.x - slack && point.x < cells.x + cells.w + slack && point.y >= cells.y - slack &&
         point.y < cells.y + cells.h + slack;
}

}  // namespace brek::standin
