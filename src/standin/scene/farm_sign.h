#pragma once

#include <string_view>

#include "standin/windows/canvas.h"

namespace brek::standin {

struct farm_sign {
  rectangle board;
  rectangle text_area;
  text_style style;
};

// The board grows to the farm's name, as a card wraps it, so that a name of 30 letters stays readable.
// `foot` is the middle of the board's lower edge; sizes are in cells of `cell` points.
farm_sign lay_out_sign(const text_measurer& metrics, std::string_view name, screen_point foot, double cell);

}  // namespace brek::standin
