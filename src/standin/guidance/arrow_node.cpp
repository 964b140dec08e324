/*
 * Turns the arrow's bounce and visibility into lines among the sightings. animates_translation
 * composes the line, and report adds it when the arrow comes into sight, or a closing line when it
 * goes.
 */
#include "standin/guidance/arrow_node.h"

#include <cmath>

#include "engine/concat.h"
#include "standin/windows/screen.h"

namespace brek::standin {
arrow_node::arrow_node(screen& owner, sightings& seen) : node(owner), seen_(seen) {
  owner.keep_updated(*this);
}

void arrow_node::animates_translation(screen_point from, screen_point to) {
  // Lifted by half its bounce over the point that it marks, it bounces by as much again.
  const screen_point low = tip_at(from), high = tip_at(to);
  const std::string bounce = concat("arrow over ", seen_.what_is_at(low - (high - low)), " from ",
                                    point_text(low), " to ", point_text(high));
  // A different bounce counts as not yet shown, so its line is added even if the arrow stayed in
  // sight; the same bounce adds nothing.
  if (std::exchange(bounce_, bounce) != bounce) shown_ = false;
  report(is_shown());
}

void arrow_node::update(milliseconds) { report(is_shown()); }

void arrow_node::destroy() {
  report(false);
  node::destroy();
}

screen_point arrow_node::tip_at(screen_point translation) const {
  const screen_point origin = parent_node() ? parent_node()->screen_rect().origin() : screen_point{};
  return origin + rect().origin() + translation + screen_point{rect().w / 2, 0};
}

void arrow_node::report(bool shown) {
  // Before the first bounce there is no line to add, and shown_ stays false.
  if (bounce_.empty() || shown == std::exchange(shown_, shown)) return;
  seen_.add(shown ? bounce_ : "arrow gone");
}

}  // namespace brek::standin
