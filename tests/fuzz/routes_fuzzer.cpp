/*
 * Reads the input as a route and checks that points along it are finite.
 */
#include <cmath>

#include "fuzz/fuzzing.h"
#include "standin/scene/route.h"

namespace brek::test {

void fuzz(std::string_view input) {
  standin::route route;
  if (!route.append_data_stream(input) || !route.bake()) return;
  // The shares -1 and 2 ask for points beyond both ends.
  for (const double share : {-1.0, 0.0, 0.5, 1.0, 2.0}) {
    const world_position point = route.point_at(route.length() * share);
    require(std::isfinite(point.x + point.y + point.z));
  }
}

}  // namespace brek::test
