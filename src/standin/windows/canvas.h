#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/geometry.h"
#include "standin/resources/look.h"

namespace brek::standin {

enum class text_align { left, center, right };

inline constexpr double line_spacing = 1.2;

struct text_style {
  double size = 12;
  bool bold = false;
  bool wrap = false;
  text_align align = text_align::center;
  rgba color{0.33, 0.21, 0.1};
  std::optional<rgba> outline;
};

class text_measurer {
 public:
  virtual ~text_measurer() = default;

  // A style that wraps breaks its lines at `width`. Each line is `line_spacing` times the style's size high.
  virtual screen_size measure(std::string_view text, const text_style& style, double width) const = 0;
};

// What the engine paints on, in screen points with the y axis up.
class canvas {
 public:
  virtual ~canvas() = default;

  // Saves and restores the transform, the clip and the alpha.
  virtual void save() = 0;
  virtual void restore() = 0;
  virtual void translate(screen_point offset) = 0;
  virtual void rotate(double degrees) = 0;
  virtual void scale(double x, double y) = 0;
  virtual void clip(rectangle area) = 0;
  virtual void multiply_alpha(double alpha) = 0;

  // `unit` is the size of a phone point, in which a look gives its border and radius.
  virtual void draw_look(const look& picture, rectangle area, double unit, bool gray = false) = 0;
  // Centred vertically. A text that does not fit is set smaller.
  virtual void draw_text(std::string_view text, const text_style& style, rectangle area) = 0;
  virtual void fill_polygon(std::span<const screen_point> corners, rgba color) = 0;
  virtual void stroke_path(std::span<const screen_point> points, rgba color, double width) = 0;
};

}  // namespace brek::standin
