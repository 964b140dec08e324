#pragma once

#include "engine/widget.h"

namespace brek {

// Shows its children turned about an upright axis.
class perspective_view : public virtual widget {
 public:
  // The angle is in radians, the eye's position in fractions of the widget's size.
  virtual void set_perspective(double angle, screen_point eye_position) = 0;
};

}  // namespace brek
