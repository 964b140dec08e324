#pragma once

#include "standin/windows/canvas.h"

namespace brek::standin {

// Measures without a font: every character is equally wide.
class fixed_metrics : public text_measurer {
 public:
  screen_size measure(std::string_view text, const text_style& style, double width) const override;
};

}  // namespace brek::standin
