/*
 * Collects one stroke at a time from touch to lift and adds it to the sightings as a line of text.
 * touches opens the stroke, passes and lifts complete its path, and sees_trail follows the trail's
 * opacity, which may go on after the lift. report closes the stroke and stays silent if it looks
 * like the one at the same place in the previous pass, which begins_again has set aside.
 */
#include "standin/guidance/stroke_watch.h"

#include <cmath>
#include <cstdio>
#include <tuple>
#include <utility>

#include "engine/concat.h"

namespace brek::standin {
namespace {

bool near(screen_point a, screen_point b) { return std::hypot(a.x - b.x, a.y - b.y) < 0.5; }

// Alike to the eye: the same ends and the same trail. The points between may fall on other frames.
bool alike(const stroke& a, const stroke& b) {
  const auto same_opacity = [&](std::size_t at) { return std::abs(a.trail[at] - b.trail[at]) < 0.01; };
  const auto differ = [](seconds one, seconds other) { return std::abs((one - other).count()) > 0.05; };
  if (differ(a.fading, b.fading) || differ(a.held, b.held) || a.hand_seen != b.hand_seen) return false;
  if (a.from.has_value() != b.from.has_value() || (a.from && !near(*a.from, *b.from))) return false;
  if (!near(a.path.front(), b.path.front()) || !near(a.path.back(), b.path.back())) return false;
  // Start and end are compared, but not the peak in trail[1]. The sizes are equal by now, so one
  // test for an empty trail serves both.
  return a.trail.size() == b.trail.size() && (a.trail.empty() || (same_opacity(0) && same_opacity(2)));
}

// "1.5", to a tenth.
std::string tenths(seconds time) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", time.count());
  return text;
}

std::string opacity_text(double opacity) {
  char text[8];
  std::snprintf(text, sizeof text, "%.2f", opacity);
  return text;
}

// "stroke from 512,300 at 312,200 to 400,120 over 1.5 s fading 1.00>0.00 in 0.4 s"
std::string line_of(const stroke& drawn) {
  std::string line = "stroke";
  if (drawn.from) line += " from " + point_text(*drawn.from);
  line += " at " + point_text(drawn.path.front());
  if (!near(drawn.path.front(), drawn.path.back()))
    line += " to " + point_text(drawn.path.back()) + " over " + tenths(drawn.held) + " s";
  if (!drawn.hand_seen) line += " by a hidden hand";
  if (drawn.trail.empty()) return line;
  const auto [start, peak, end] = std::tuple(drawn.trail[0], drawn.trail[1], drawn.trail[2]);
  line += " fading " + opacity_text(start);
  // The peak is named only if it stands out at two decimals: 0.80, 1.00 and 0.00 give
  // "0.80>1.00>0.00", while 1.00, 1.00 and 0.00 give "1.00>0.00".
  if (peak > std::max(start, end) + 0.005) line += ">" + opacity_text(peak);
  line += ">" + opacity_text(end);
  if (drawn.fading <= seconds{}) return line;
  return line + " in " + tenths(drawn.fading) + " s";
}

}  // namespace

void stroke_watch::touches(screen_point point) {
  // A trail that is still fading from the stroke before ends with this touch, so that stroke is
  // reported before drawn_ is replaced.
  report();
  // The start of the flight is taken out of from_, so a later touch without a flight of its own
  // has none.
  drawn_ = stroke{.from = std::exchange(from_, {}), .path = {point}, .touched = seen_.what_is_at(point)};
  down_ = true;
}

void stroke_watch::jumps_to(screen_point point) {
  // Once the hand has passed a second point the stroke has its beginning, and a jump no longer
  // moves it.
  if (!down_ || drawn_->path.size() > 1) return;
  drawn_->path = {point};
  drawn_->touched = seen_.what_is_at(point);
}

void stroke_watch::passes(screen_point point) {
  if (down_ && !near(drawn_->path.back(), point)) drawn_->path.push_back(point);
}

// The path ends where the hand lifts, even when that lies too near the last point passed to be kept as one.
void stroke_watch::lifts(screen_point point) {
  if (!std::exchange(down_, false)) return;
  if (drawn_->path.size() > 1 && near(drawn_->path.back(), point)) drawn_->path.pop_back();
  // A tap ends with its point twice, as the first point is never removed. The path of a lifted
  // stroke thus has at least two points.
  drawn_->path.push_back(point);
  drawn_->lifted = seen_.what_is_at(drawn_->path.back());
  // With no trail there is nothing to wait for. Otherwise the stroke stays open until sees_trail
  // finds the trail faded or gone.
  if (drawn_ && drawn_->trail.empty()) report();
}

void stroke_watch::sees_hand(bool seen) {
  if (down_ && seen) drawn_->hand_seen = true;
}

void stroke_watch::sees_trail(std::optional<double> opacity, seconds elapsed) {
  if (!drawn_) return;
  if (down_) drawn_->held += elapsed;
  if (!opacity) {
    if (!down_) report();
    return;
  }
  std::vector<double>& trail = drawn_->trail;
  // Start, peak and latest opacity, in that order.
  if (trail.empty()) trail = {*opacity, *opacity, *opacity};
  // Fading is timed from the last frame at the peak. Opacities of 0.8, 1.0, 0.5 and 0 in frames of
  // 0.1 s leave the trail at 0.8, 1.0, 0 and fading at 0.2 s.
  if (*opacity >= trail[1]) {
    trail[1] = *opacity;
    drawn_->fading = {};
  } else {
    drawn_->fading += elapsed;
  }
  trail[2] = *opacity;
  if (!down_ && *opacity == 0) report();
}

void stroke_watch::stops() {
  down_ = false;
  // Must come before the passes are cleared, so that a repeated stroke that is cut short is still
  // compared with the last pass.
  report();
  from_.reset();
  pass_.clear();
  last_pass_.clear();
}

void stroke_watch::begins_again() { last_pass_ = std::exchange(pass_, {}); }

void stroke_watch::report() {
  if (!drawn_) return;
  const stroke drawn = std::move(*std::exchange(drawn_, {}));
  const std::size_t index = pass_.size();
  // Kept even when it is not reported, so that indexes match between passes and the next pass is
  // compared with this one.
  pass_.push_back(drawn);
  if (index < last_pass_.size() && alike(last_pass_[index], drawn)) return;
  seen_.add(line_of(drawn), drawn);
}

}  // namespace brek::standin
