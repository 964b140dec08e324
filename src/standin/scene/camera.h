#pragma once

#include <array>
#include <numbers>
#include <optional>

#include "engine/scene_view.h"
#include "standin/parts.h"
#include "standin/windows/screen.h"

namespace brek::standin {

struct camera_pose {
  world_position target;
  double zoom = 1;
  double phi = std::numbers::pi / 8;  // At this angle the field looks isometric.
};

// Looks down on the field at a slant, without perspective. One cell is one unit of field space.
class camera : public part, public scene_camera {
 public:
  camera(screen& windows, widget& view) : screen_(windows), view_(view) {}

  widget& view_widget() override { return view_; }
  screen_point world_to_screen(world_position position) const override;
  screen_point field_to_screen(cell_position cell) const override;
  screen_point field_point_to_screen(field_point point) const override;
  rectangle get_screen_rect(const field_object& object) const override;

  void show_build_fx(cell_position position) override { dispatch(build_fx_player, position); }

  void set_scroll_pos(world_position position) override;
  void focus_on_object(const field_object& object) override;
  bool scroll_complete() const override { return pose_.target == goal_.target; }
  double min_zoom() const override { return 0.5; }
  double max_zoom() const override { return 1.5; }
  double get_zoom() const override { return pose_.zoom; }
  void set_zoom(double zoom, bool animated) override;
  void set_phi(double phi) override { goal_.phi = phi; }
  bool animate_phi_complete() const override { return pose_.phi == goal_.phi; }
  void set_smooth(bool smooth) override { smooth_ = smooth; }
  void force_update() override { pose_ = goal_; }
  bool scroll_zoom_restored() const override { return restored_; }

  void update(milliseconds elapsed) override;

  const camera_pose& pose() const { return pose_; }
  void jump_to(const camera_pose& pose);
  // Takes the place from which a farm is first seen.
  void restore();
  // Drags the ground along with the finger.
  void pan(screen_point movement);
  // Changes the zoom by `factor` as a pinch about the point does: the ground under it stays there.
  void zoom_at(screen_point point, double factor);

  // The point of the ground under a screen point.
  world_position screen_to_world(screen_point point) const;
  // Screen points per cell.
  double cell_size() const;
  std::array<screen_point, 4> outline_of(cell_rect cells) const;
  // Where a picture of so many cells across stands, with its foot at `position`.
  rectangle standing_rect(world_position position, double size) const;
  // The same for an object that is not flat.
  rectangle standing_rect(const field_object& object) const;
  bool is_flat(const field_object& object) const;

  // Set by the part that paints the effect.
  std::function<void(cell_position)> build_fx_player;

 private:
  struct anchor {
    screen_point point;
    world_position ground;
  };

  static world_position within_pan_limits(world_position target);

  screen& screen_;
  widget& view_;
  camera_pose pose_;
  camera_pose goal_;
  std::optional<anchor> anchor_;  // Held while a zoom about a point glides.
  bool smooth_ = true;
  bool restored_ = false;
};

inline cell_rect cells_of(const field_object& object) {
  return {object.position.x, object.position.y, object.info->width, object.info->height};
}

inline world_position center_of(cell_rect cells) {
  return {cells.x + cells.w / 2.0, cells.y + cells.h / 2.0};
}

}  // namespace brek::standin
