/*
 * Implements the canvas interface on a Cairo context that it creates and owns, while the
 * typesetter is borrowed and must outlive it. Callers work in points, at a scale fixed on
 * construction. Calls of save and restore must pair up, since they carry the opacity as well as
 * Cairo's state.
 */
#pragma once

#include <vector>

#include "desktop/typesetter.h"

namespace brek::desktop {

// Paints on a Cairo image surface.
class cairo_canvas : public standin::canvas {
 public:
  cairo_canvas(cairo_surface_t* surface, double pixels_per_point, typesetter& type);

  void save() override;
  void restore() override;
  void translate(screen_point offset) override;
  void rotate(double degrees) override;
  void scale(double x, double y) override;
  void clip(rectangle area) override;
  // Affects what is drawn later at this level: 0.5 within a level of 0.5 gives 0.25.
  void multiply_alpha(double alpha) override { alphas_.back() *= alpha; }

  void draw_look(const standin::look& picture, rectangle area, double unit, bool gray) override;
  void draw_text(std::string_view text, const standin::text_style& style, rectangle area) override;
  void fill_polygon(std::span<const screen_point> corners, rgba color) override;
  void stroke_path(std::span<const screen_point> points, rgba color, double width) override;

 private:
  void draw_panel(const standin::look& picture, rectangle area, double unit, bool gray);
  void trace(std::span<const screen_point> points);
  void trace_rounded(rectangle area, double radius);
  void set_color(rgba color);
  void blit(cairo_surface_t* source, screen_point top_left);

  // Has to stay ahead of cairo_, whose initializer reads it.
  cairo_handle handle_;
  cairo_t* cairo_;
  double pixels_per_point_;
  typesetter& type_;
  std::vector<double> alphas_{1};
};

}  // namespace brek::desktop
