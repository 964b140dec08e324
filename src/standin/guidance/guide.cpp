/*
 * Builds the fader and the arcs for the cursor, and moves the camera leg by leg. fly turns a
 * flight's data into legs and notes the pose it starts from; update then advances the front leg
 * until none is left.
 */
#include "standin/guidance/guide.h"

#include <algorithm>
#include <cmath>

#include "standin/guidance/fader_node.h"

namespace brek::standin {

ref<brek_tutorial_fader> guide::create_fader(widget& parent) {
  node& holder = node_of(parent);
  auto& fader = holder.add<fader_node>();
  fader.set_tag("tutorial_fader");
  fader.set_rect({0, 0, parent.rect().w, parent.rect().h});
  // It belongs behind the bubbles and dialogs that are there already.
  while (holder.children().front().get() != &fader) holder.children().front()->raise();
  return fader;
}

screen_path guide::generate_arc_path(screen_point from, screen_point to) const {
  constexpr int segments = 16;
  const screen_point span = to - from;
  // Perpendicular to the span, with the sign chosen so that y is never negative: the arc bulges
  // toward greater y whichever way it runs.
  const screen_point upward = span.x < 0 ? screen_point{span.y, -span.x} : screen_point{-span.y, span.x};
  screen_path path;
  for (int index = 0; index < segments; ++index) {
    const double share = static_cast<double>(index) / segments;
    // The bulge peaks halfway at 0.5 * 0.25, an eighth of the span. From 0,0 to 80,0 the middle
    // point is 40,10.
    path.push_back(from + span * share + upward * (0.5 * share * (1 - share)));
  }
  // The end is added as given, so rounding cannot move it.
  path.push_back(to);
  return path;
}

void guide::play_camera_animation(std::string_view file_name) { fly(bundle_.read_json(file_name)); }

void guide::fly(const data_node& flight) {
  std::deque<leg> legs;
  for (const auto& source : flight.items()) {
    const double zoom = std::clamp(source["zoom"].number(), camera_.min_zoom(), camera_.max_zoom());
    legs.push_back({{source["at"].position(), zoom}, source["seconds"].duration()});
  }
  legs_ = std::move(legs);
  from_ = camera_.pose();
  flown_ = 0ms;
}

void guide::update(milliseconds elapsed) {
  if (legs_.empty()) return;
  const auto [to, duration] = legs_.front();
  flown_ += elapsed;
  // A leg of zero length lands here at once, so the division below never meets a zero duration.
  // Time left over is dropped: a leg of 500 ms with frames of 200 ms lands at 600, and the next
  // starts from 0.
  if (flown_ >= duration) {
    camera_.jump_to(from_ = to);
    flown_ = 0ms;
    legs_.pop_front();
    return;
  }
  // Eases in and out: a quarter of the time gives a share of about 0.15, half of it gives 0.5.
  const double share = (1 - std::cos(std::numbers::pi * (seconds(flown_) / duration))) / 2;
  camera_.jump_to({from_.target + (to.target - from_.target) * share, std::lerp(from_.zoom, to.zoom, share),
                   std::lerp(from_.phi, to.phi, share)});
}

}  // namespace brek::standin
