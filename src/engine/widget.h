#pragma once

#include <string>
#include <string_view>

#include "engine/callback.h"
#include "engine/geometry.h"
#include "engine/ref.h"

namespace brek {

// Applied on top of a widget's rectangle; this is what animators change.
struct widget_transform {
  screen_point anchor;  // The centre of scaling and rotation, from the widget's bottom left.
  screen_point translate;
  double scale = 1;
  double scale_width = 1;
  double rotation = 0;  // Degrees, anticlockwise.
  double alpha = 1;
};

// What a widget does when it is touched. A widget with none of these lets touches through.
struct touch_actions {
  callback action;  // A tap. Without it, the tap goes to the dialog's hook for the widget's tag.
  callback press_action;
  callback move_action;
  callback long_touch_action;
  callback release_action;
  callback cancel_action;  // A list took the touch over to scroll. Without it, `release_action` runs.
};

// A picture that is either a texture of the bundle or an address to load it from.
struct picture_source {
  std::string image;
  bool is_local = true;

  friend bool operator==(const picture_source&, const picture_source&) = default;
};

// A node of the window tree, which owns it. Keep it as a `ref`.
class widget : public tracked {
 public:
  virtual const std::string& tag() const = 0;
  virtual void set_tag(std::string_view tag) = 0;

  // In the parent's coordinates.
  virtual rectangle rect() const = 0;
  virtual void set_rect(rectangle rect) = 0;
  virtual rectangle screen_rect() const = 0;
  virtual widget_transform& transform() = 0;

  virtual bool visible() const = 0;
  virtual void set_visible(bool visible) = 0;
  // A disabled widget swallows touches and does nothing.
  virtual bool disabled() const = 0;
  virtual void set_disabled(bool disabled) = 0;
  // A tap on an inactive widget only reaches the dialog's unactive hook.
  virtual bool active() const = 0;
  virtual void set_active(bool active) = 0;
  virtual touch_actions& touch() = 0;

  virtual const std::string& caption() const = 0;
  virtual void set_caption(std::string_view caption) = 0;
  virtual void set_text_color(rgba color) = 0;

  // The widget's picture, be it an image, a texture or a brush; empty for none.
  virtual const std::string& texture_name() const = 0;
  virtual void set_texture_name(std::string_view name) = 0;
  // The picture at an address comes later. Until then the widget shows the progress set before, a turning
  // indicator or a picture, or without one what it showed.
  virtual void set_remote_texture(std::string_view address) = 0;
  virtual void set_ready_progress_as_indicator() = 0;
  virtual void set_seady_progress_as_image(std::string_view image) = 0;
  // Whether the picture that was set exists.
  virtual bool has_image() const = 0;

  virtual ref<widget> parent() const = 0;
  virtual void set_parent(widget& parent) = 0;
  // The first descendant with this tag, depth first; the second form passes over what is hidden.
  virtual ref<widget> find_child(std::string_view tag) const = 0;
  virtual ref<widget> find_visible_child(std::string_view tag) const = 0;
  // Brings the widget in front of its siblings.
  virtual void raise() = 0;
  virtual void clear_children() = 0;
  // Leaves lookups and input at once and is freed at the end of the frame. A second call does nothing.
  virtual void destroy() = 0;

  template <class Kind>
  ref<Kind> find(std::string_view tag) const {
    return find_child(tag).template as<Kind>();
  }

  void set_picture(const picture_source& picture) {
    picture.is_local ? set_texture_name(picture.image) : set_remote_texture(picture.image);
  }

  void move_by(screen_point offset) { set_rect(rect().shifted(offset)); }
  void set_x(double x) { set_rect({x, rect().y, rect().w, rect().h}); }
  void set_y(double y) { set_rect({rect().x, y, rect().w, rect().h}); }
  void set_width(double w) { set_rect({rect().x, rect().y, w, rect().h}); }
  void set_height(double h) { set_rect({rect().x, rect().y, rect().w, h}); }
};

}  // namespace brek
