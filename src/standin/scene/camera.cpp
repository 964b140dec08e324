/*
 * Maps between field space and the screen and moves the view over the field. `pose_` is what is
 * shown and `goal_` is where it is heading; `update` brings the first closer to the second at each
 * call. Jumps write both, glides just the goal. During a zoom about a point, `anchor_` overrules
 * the target so that the ground there stays put, and the other ways of moving or zooming release
 * it.
 */
#include "standin/scene/camera.h"

#include <algorithm>
#include <cmath>

namespace brek::standin {
namespace {

constexpr double points_per_cell = 12;
constexpr double ground_squash = 0.55;
constexpr double height_squash = 0.8;
constexpr double base_angle = std::numbers::pi / 8;
constexpr camera_pose first_view{{28, 12}, 0.8};
constexpr rectangle pan_limits{0, -24, 64, 68};

// Interpolation alone would creep towards the goal; the final snap makes the two equal, which the
// exact comparisons in `scroll_complete`, `animate_phi_complete` and `update` rely on.
void approach(double& value, double goal, double share, double close_enough) {
  value = std::abs(goal - value) <= close_enough ? goal : std::lerp(value, goal, share);
}

}  // namespace

double camera::cell_size() const { return points_per_cell * pose_.zoom * screen_.unit(); }

screen_point camera::world_to_screen(world_position position) const {
  const world_position offset = position - pose_.target;
  const double cos = std::cos(pose_.phi + base_angle);
  const double sin = std::sin(pose_.phi + base_angle);
  // Turns the offset about the vertical axis, then flattens the depth. At the default `phi` the
  // angle is 45 degrees, so one cell along x moves about 0.71 cells right and 0.39 up.
  const screen_point turned{offset.x * cos - offset.y * sin,
                            (offset.x * sin + offset.y * cos) * ground_squash + offset.z * height_squash};
  return view_.rect().center() + turned * cell_size();
}

world_position camera::screen_to_world(screen_point point) const {
  const screen_point offset = (point - view_.rect().center()) * (1 / cell_size());
  // Undoes `world_to_screen` for a point at height zero: takes out the target's height, undoes the
  // flattening and, below, turns back the other way. Changes to the projection must be made in
  // both.
  const double depth = (offset.y + pose_.target.z * height_squash) / ground_squash;
  const double cos = std::cos(pose_.phi + base_angle);
  const double sin = std::sin(pose_.phi + base_angle);
  return {pose_.target.x + offset.x * cos + depth * sin, pose_.target.y - offset.x * sin + depth * cos};
}

screen_point camera::field_to_screen(cell_position cell) const {
  return field_point_to_screen({static_cast<double>(cell.x), static_cast<double>(cell.y)});
}

screen_point camera::field_point_to_screen(field_point point) const {
  return world_to_screen({point.x, point.y});
}

std::array<screen_point, 4> camera::outline_of(cell_rect cells) const {
  const auto [x, y, w, h] = cells;
  return {field_to_screen({x, y}), field_to_screen({x + w, y}), field_to_screen({x + w, y + h}),
          field_to_screen({x, y + h})};
}

rectangle camera::standing_rect(world_position position, double size) const {
  const screen_point foot = world_to_screen(position);
  const double side = size * cell_size();
  // A glyph's foot lies a little above its bottom edge.
  return {foot.x - side / 2, foot.y - side * 0.2, side, side};
}

rectangle camera::standing_rect(const field_object& object) const {
  const cell_rect cells = cells_of(object);
  // The shorter side sets the size: a 4 by 4 object gets 4.6 cells, while a 1 by 3 one is raised
  // from 1.15 to the minimum of 2.
  return standing_rect(center_of(cells), std::max(std::min(cells.w, cells.h) * 1.15, 2.0));
}

bool camera::is_flat(const field_object& object) const {
  return screen_.data().find_type(object.type)->data.flag_or("flat", false);
}

rectangle camera::get_screen_rect(const field_object& object) const {
  if (!is_flat(object)) return standing_rect(object);
  const auto [a, b, c, d] = outline_of(cells_of(object));
  // The turned outline is a slanted quadrilateral, so its bounding box is taken from all four
  // corners.
  const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
  const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
  return {left, bottom, right - left, top - bottom};
}

void camera::set_scroll_pos(world_position position) {
  pose_.target = goal_.target = position;
  anchor_.reset();
}

// Sets the goal alone, so the view glides there, whereas `set_scroll_pos` arrives at once.
void camera::focus_on_object(const field_object& object) {
  goal_.target = center_of(cells_of(object));
  anchor_.reset();
}

void camera::set_zoom(double zoom, bool animated) {
  goal_.zoom = std::clamp(zoom, min_zoom(), max_zoom());
  if (!animated) pose_.zoom = goal_.zoom;
  anchor_.reset();
}

void camera::jump_to(const camera_pose& pose) {
  pose_ = goal_ = pose;
  anchor_.reset();
}

void camera::zoom_at(screen_point point, double factor) {
  // Multiplies the goal and not the shown zoom, so quick pinch steps add up while the view still
  // lags. It also clears the anchor, so the new one has to be set afterwards.
  set_zoom(goal_.zoom * factor, true);
  // Drops any glide under way, which would pull against the anchor.
  goal_.target = pose_.target;
  anchor_ = {point, screen_to_world(point)};
}

void camera::restore() {
  jump_to(first_view);
  restored_ = true;
}

void camera::pan(screen_point movement) {
  // The ground point that lies `movement` before the centre becomes the new target, so the ground
  // shifts by just that much until the limits stop it.
  set_scroll_pos(within_pan_limits(screen_to_world(view_.rect().center() - movement)));
}

world_position camera::within_pan_limits(world_position target) {
  return {std::clamp(target.x, pan_limits.x, pan_limits.right()),
          std::clamp(target.y, pan_limits.y, pan_limits.top()), target.z};
}

void camera::update(milliseconds elapsed) {
  // Makes the glide independent of the frame rate: two short steps cover as much as one long one.
  // A frame of 1/60 s covers about 12.5% of the way.
  const double share = smooth_ ? 1 - std::exp(-8 * seconds(elapsed).count()) : 1;
  approach(pose_.target.x, goal_.target.x, share, 0.02);
  approach(pose_.target.y, goal_.target.y, share, 0.02);
  approach(pose_.target.z, goal_.target.z, share, 0.02);
  approach(pose_.zoom, goal_.zoom, share, 0.002);
  approach(pose_.phi, goal_.phi, share, 0.002);
  if (!anchor_) return;
  // Runs after the zoom and the angle have changed: it measures how far the anchored ground has
  // slipped from its screen point and shifts the target back by that. At the pan limits the ground
  // may slip after all.
  pose_.target = goal_.target =
      within_pan_limits(pose_.target + anchor_->ground - screen_to_world(anchor_->point));
  if (pose_.zoom == goal_.zoom) anchor_.reset();
}

}  // namespace brek::standin
