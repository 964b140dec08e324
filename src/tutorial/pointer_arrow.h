#pragma once

#include <optional>

#include "engine/services.h"
#include "engine/widget.h"

namespace brek {

// The bouncing arrow that marks a spot. It is built when it first points; until then the rest does nothing.
class pointer_arrow : public tracked {
 public:
  explicit pointer_arrow(services& services) : services_(services) {}

  void point_to(screen_point point);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  void destroy();

 private:
  void build();
  void play_pointing_animation();
  void stop_pointing_animation();
  void bounce();
  void set_visible(bool visible);
  // Of the tip, the middle of the bottom edge.
  screen_point get_position() const;
  void set_position(screen_point tip);

  services& services_;
  ref<widget> widget_;
  double pointing_shift_ = 0;
  std::optional<screen_point> source_position_;
};

}  // namespace brek
