/*
 * Draws a bar over a track, cut off at the share of the range that `pos_` has reached.
 */
#include "standin/windows/progress_node.h"

#include <algorithm>

#include "standin/windows/screen.h"

namespace brek::standin {

progress_node::progress_node(screen& owner) : node(owner), bar_(owner.data().find_look("progress_bar")) {
  node::set_texture_name("progress_track");
}

void progress_node::set_range(double low, double high) {
  low_ = low;
  high_ = high;
}

double progress_node::fraction() const {
  // An empty or reversed range gives 0 and avoids a division by zero. From 20 to 120, a position
  // of 45 gives 0.25.
  return high_ > low_ ? std::clamp((pos_ - low_) / (high_ - low_), 0.0, 1.0) : 0;
}

bool progress_node::configure(std::string_view key, const data_node& value) {
  if (key != "bar") return false;
  bar_ = screen_.data().find_look(value.text());
  if (!bar_) value.fail("unknown picture");
  return true;
}

void progress_node::paint_self(canvas& target) const {
  node::paint_self(target);
  if (!bar_) return;
  target.save();
  // Clipping keeps the bar's look at full size instead of squeezing it.
  target.clip({0, 0, rect().w * fraction(), rect().h});
  target.draw_look(*bar_, bounds(), screen_.unit());
  target.restore();
}

}  // namespace brek::standin
