#pragma once

#include <pango/pangocairo.h>

#include <map>
#include <string>
#include <tuple>

#include "desktop/c_handle.h"
#include "standin/windows/canvas.h"

namespace brek::desktop {

using surface_handle = c_handle<cairo_surface_t, cairo_surface_destroy>;
using cairo_handle = c_handle<cairo_t, cairo_destroy>;

// Measures texts with Pango, and keeps texts and glyphs as ready surfaces. Sizes of surfaces are in pixels.
class typesetter : public standin::text_measurer {
 public:
  typesetter();

  screen_size measure(std::string_view text, const standin::text_style& style, double width) const override;

  // The text set to fit `room`, with `margin` around it for the outline.
  cairo_surface_t* text_surface(std::string_view text, const standin::text_style& style, screen_size room);
  cairo_surface_t* glyph_surface(const std::string& glyph, int size, rgba ink, bool gray);

  static constexpr int margin = 3;

 private:
  using layout_handle = c_handle<PangoLayout, g_object_unref>;
  using color_key = std::tuple<double, double, double, double>;
  using text_key =
      std::tuple<std::string, double, bool, bool, standin::text_align, color_key, color_key, int, int>;
  using glyph_key = std::tuple<std::string, int, color_key, bool>;

  layout_handle lay_out(std::string_view text, const standin::text_style& style, double width) const;
  surface_handle render_text(std::string_view text, standin::text_style style, screen_size room) const;
  surface_handle render_glyph(const std::string& glyph, int size, rgba ink) const;

  c_handle<PangoContext, g_object_unref> context_;
  std::map<text_key, surface_handle> texts_;
  std::map<glyph_key, surface_handle> glyphs_;
};

}  // namespace brek::desktop
