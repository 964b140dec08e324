#pragma once

#include <string_view>

#include "engine/widget.h"

namespace brek {

class animation_manager;

class window_system {
 public:
  virtual ~window_system() = default;

  // Both cover the screen. The desktop holds the field, the HUD and the dialogs; the top desktop lies over
  // it.
  virtual widget& desktop() = 0;
  virtual widget& top_desktop() = 0;
  virtual animation_manager& animation() = 0;

  // The widget under the player's finger, from press to release.
  virtual ref<widget> capture_widget() const = 0;
  // What a finger put down at the point would touch, none where nothing takes touches. It looks through the
  // tutorial's fader, which decides on each tap whether to keep it.
  virtual ref<widget> widget_at(screen_point point) const = 0;
  virtual void close_all_modals() = 0;
};

class layout_builder {
 public:
  virtual ~layout_builder() = default;

  // Builds a layout into `target`, which takes the layout's name as its tag. An unknown layout raises an
  // error.
  virtual void build_from_resource(std::string_view layout, widget& target) = 0;
  // Builds a layout as a new child of `parent`; none when that fails.
  virtual ref<widget> create_from_resource(std::string_view layout, widget& parent) = 0;
  virtual ref<widget> create_widget(widget& parent, std::string_view class_name, rectangle rect) = 0;
};

}  // namespace brek
