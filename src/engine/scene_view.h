#pragma once

#include "engine/field.h"
#include "engine/geometry.h"

namespace brek {

class widget;

// The camera over the field.
class scene_camera {
 public:
  virtual ~scene_camera() = default;

  // The widget that shows the field and takes its input.
  virtual widget& view_widget() = 0;

  virtual screen_point world_to_screen(world_position position) const = 0;
  // The screen point of a cell's corner.
  virtual screen_point field_to_screen(cell_position cell) const = 0;
  // The screen point of any point of the field, such as a cell's middle.
  virtual screen_point field_point_to_screen(field_point point) const = 0;
  virtual rectangle get_screen_rect(const field_object& object) const = 0;

  // Plays the effect of a construction that begins on the site at this position.
  virtual void show_build_fx(cell_position position) = 0;

  // Jumps to look at a position.
  virtual void set_scroll_pos(world_position position) = 0;
  // Starts a scroll onto an object.
  virtual void focus_on_object(const field_object& object) = 0;
  virtual bool scroll_complete() const = 0;

  virtual double min_zoom() const = 0;
  virtual double max_zoom() const = 0;
  virtual double get_zoom() const = 0;
  virtual void set_zoom(double zoom, bool animated) = 0;

  // Starts a turn to an angle in radians.
  virtual void set_phi(double phi) = 0;
  virtual bool animate_phi_complete() const = 0;

  // Without smoothing, every move is a jump.
  virtual void set_smooth(bool smooth) = 0;
  // Ends all running moves at their targets.
  virtual void force_update() = 0;
  // The camera has taken its place on the loaded farm.
  virtual bool scroll_zoom_restored() const = 0;
};

}  // namespace brek
