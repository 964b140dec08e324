#pragma once

#include <pango/pangocairo.h>

#include <string>
#include <tuple>

#include "desktop/surface_cache.h"
#include "standin/windows/canvas.h"

namespace brek::desktop {

using cairo_handle = c_handle<cairo_t, cairo_destroy>;

// Measures texts with Pango, and keeps texts and glyphs as ready surfaces. Sizes of surfaces are in pixels.
// Font sizes keep to a ladder, and a glyph is drawn by the fonts at a few sizes only and scaled from there:
// the font libraries keep what they make for each size until the end.
class typesetter : public standin::text_measurer {
 public:
  typesetter();

  screen_size measure(std::string_view text, const standin::text_style& style, double width) const override;

  // The text set to fit `room`, with `margin` around it for the outline.
  cairo_surface_t* text_surface(std::string_view text, const standin::text_style& style, screen_size room);
  cairo_surface_t* glyph_surface(const std::string& glyph, int size, rgba ink, bool gray);
  // After each frame. Gives the bytes that were let go.
  std::size_t end_frame();

  static constexpr int margin = 3;

 private:
  using layout_handle = c_handle<PangoLayout, g_object_unref>;
  using color_key = std::tuple<double, double, double, double>;
  using text_key =
      std::tuple<std::string, double, bool, bool, standin::text_align, color_key, color_key, int, int>;
  using glyph_key = std::tuple<std::string, int, color_key, bool>;
  using master_key = std::tuple<std::string, int, color_key>;

  layout_handle lay_out(std::string_view text, const standin::text_style& style, double width) const;
  surface_handle render_text(std::string_view text, standin::text_style style, screen_size room) const;
  surface_handle render_glyph(const std::string& glyph, int size, rgba ink);
  surface_handle render_master(const std::string& glyph, int size, rgba ink) const;

  c_handle<PangoContext, g_object_unref> context_;
  surface_cache<text_key> texts_;
  surface_cache<glyph_key> glyphs_;
  surface_cache<master_key> masters_;
};

}  // namespace brek::desktop
