/*
 * Draws panels, glyphs, text and paths through Cairo, in points with y pointing up, on a surface
 * whose pixel rows run down. Glyphs and text come from the typesetter as surfaces sized in pixels,
 * and blit copies them in. Opacity is kept outside Cairo's state, in a stack that save and restore
 * move in step with it; whatever is drawn is multiplied by the top entry.
 */
#include "desktop/cairo_canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brek::desktop {
namespace {

using standin::shade;
using std::numbers::pi;

}  // namespace

cairo_canvas::cairo_canvas(cairo_surface_t* surface, double pixels_per_point, typesetter& type)
    : handle_(cairo_create(surface)),
      cairo_(handle_.get()),
      pixels_per_point_(pixels_per_point),
      type_(type) {
  // The origin moves to the bottom edge before y is flipped. On a surface 600 pixels high at 2
  // pixels per point, y = 0 lands on the bottom edge and y = 300 on the top edge.
  cairo_translate(cairo_, 0, cairo_image_surface_get_height(surface));
  cairo_scale(cairo_, pixels_per_point, -pixels_per_point);
  cairo_set_line_join(cairo_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cairo_, CAIRO_LINE_CAP_ROUND);
}

void cairo_canvas::save() {
  cairo_save(cairo_);
  // The new level starts from the current alpha, so nested levels multiply.
  alphas_.push_back(alphas_.back());
}

void cairo_canvas::restore() {
  cairo_restore(cairo_);
  // Every restore needs its own save: drawing reads back(), so the bottom entry must stay.
  alphas_.pop_back();
}

void cairo_canvas::translate(screen_point offset) { cairo_translate(cairo_, offset.x, offset.y); }
// With y pointing up, positive degrees turn counterclockwise.
void cairo_canvas::rotate(double degrees) { cairo_rotate(cairo_, degrees * pi / 180); }
void cairo_canvas::scale(double x, double y) { cairo_scale(cairo_, x, y); }

void cairo_canvas::clip(rectangle area) {
  cairo_rectangle(cairo_, area.x, area.y, area.w, area.h);
  // Cairo intersects this with the clip in force, so only a restore can widen it again.
  cairo_clip(cairo_);
}

void cairo_canvas::draw_look(const standin::look& picture, rectangle area, double unit, bool gray) {
  if (area.w <= 0 || area.h <= 0) return;
  draw_panel(picture, area, unit, gray);

  // An area of 40 by 30 points with glyph_size 0.5 at 2 pixels per point asks for 30 pixels. The
  // cast drops fractions, and a glyph below one pixel is skipped.
  const auto pixels = static_cast<int>(std::min(area.w, area.h) * picture.glyph_size * pixels_per_point_);
  if (picture.glyph.empty() || pixels < 1) return;
  // Half the size in points: 30 pixels at 2 per point give 7.5, the distance from the center to
  // the left and top edges.
  const double half = pixels / pixels_per_point_ / 2;
  blit(type_.glyph_surface(picture.glyph, pixels, picture.ink, gray),
       area.center() + screen_point{-half, half});
}

void cairo_canvas::draw_panel(const standin::look& picture, rectangle area, double unit, bool gray) {
  if (!picture.fill && !picture.border) return;
  // Cairo strokes half the line on each side of the path, so the path moves in by half the border
  // to keep it within the area. A border of 4 gives an inset of 2, and the line width below is 4
  // again.
  const double inset = picture.border ? picture.border_width * unit / 2 : 0;
  trace_rounded({area.x + inset, area.y + inset, area.w - 2 * inset, area.h - 2 * inset},
                picture.radius * unit);

  if (picture.fill && picture.fill_bottom) {
    const c_handle<cairo_pattern_t, cairo_pattern_destroy> gradient(
        cairo_pattern_create_linear(0, area.top(), 0, area.y));
    for (const auto& [offset, stop] : {std::pair{0.0, *picture.fill}, std::pair{1.0, *picture.fill_bottom}}) {
      const rgba color = shade(stop, gray);
      // The gradient does not pass through set_color, so the opacity has to go into its stops.
      cairo_pattern_add_color_stop_rgba(gradient.get(), offset, color.red, color.green, color.blue,
                                        color.alpha * alphas_.back());
    }
    cairo_set_source(cairo_, gradient.get());
  } else if (picture.fill) {
    set_color(shade(*picture.fill, gray));
  }
  if (picture.fill) cairo_fill_preserve(cairo_);

  if (picture.border) {
    set_color(shade(*picture.border, gray));
    cairo_set_line_width(cairo_, 2 * inset);
    cairo_stroke_preserve(cairo_);
  }
  // The fill and the stroke both preserve the path; left in place, it would become part of the
  // next shape.
  cairo_new_path(cairo_);
}

void cairo_canvas::draw_text(std::string_view text, const standin::text_style& style, rectangle area) {
  auto in_pixels = style;
  in_pixels.size *= pixels_per_point_;
  cairo_surface_t* surface =
      type_.text_surface(text, in_pixels, {area.w * pixels_per_point_, area.h * pixels_per_point_});

  const double margin = typesetter::margin / pixels_per_point_;
  const double width = cairo_image_surface_get_width(surface) / pixels_per_point_;
  const double height = cairo_image_surface_get_height(surface) / pixels_per_point_;
  // Text at the left or right is shifted by the surface's margin, so that the letters and not the
  // surface meet the edge. A margin of 4 pixels at 2 per point shifts it by 2 points.
  double x = area.center().x - width / 2;
  if (style.align == standin::text_align::left) x = area.x - margin;
  if (style.align == standin::text_align::right) x = area.right() + margin - width;
  blit(surface, {x, area.center().y + height / 2});
}

void cairo_canvas::fill_polygon(std::span<const screen_point> corners, rgba color) {
  trace(corners);
  set_color(color);
  // Cairo closes the outline for a fill, so the corners need not repeat the first one.
  cairo_fill(cairo_);
}

void cairo_canvas::stroke_path(std::span<const screen_point> points, rgba color, double width) {
  trace(points);
  set_color(color);
  cairo_set_line_width(cairo_, width);
  cairo_stroke(cairo_);
}

void cairo_canvas::trace(std::span<const screen_point> points) {
  // Without a current point cairo_line_to acts as a move, so the first point starts the path.
  for (const screen_point point : points) cairo_line_to(cairo_, point.x, point.y);
}

void cairo_canvas::trace_rounded(rectangle area, double radius) {
  // Limited to half the shorter side: an area of 40 by 20 with radius 15 gets 10.
  radius = std::min({radius, area.w / 2, area.h / 2});
  if (radius <= 0) return cairo_rectangle(cairo_, area.x, area.y, area.w, area.h);
  // Goes counterclockwise from the right edge; Cairo joins each arc to the one before with a
  // straight line.
  cairo_arc(cairo_, area.right() - radius, area.top() - radius, radius, 0, pi / 2);
  cairo_arc(cairo_, area.x + radius, area.top() - radius, radius, pi / 2, pi);
  cairo_arc(cairo_, area.x + radius, area.y + radius, radius, pi, 3 * pi / 2);
  cairo_arc(cairo_, area.right() - radius, area.y + radius, radius, 3 * pi / 2, 2 * pi);
  cairo_close_path(cairo_);
}

void cairo_canvas::set_color(rgba color) {
  cairo_set_source_rgba(cairo_, color.red, color.green, color.blue, color.alpha * alphas_.back());
}

// On whole pixels, which keeps an unscaled surface sharp and its copy fast.
void cairo_canvas::blit(cairo_surface_t* source, screen_point top_left) {
  cairo_user_to_device(cairo_, &top_left.x, &top_left.y);
  top_left = {std::round(top_left.x), std::round(top_left.y)};
  cairo_device_to_user(cairo_, &top_left.x, &top_left.y);

  cairo_save(cairo_);
  translate(top_left);
  // Undoes the constructor's scale and flip, so that a source pixel covers one target pixel when
  // nothing else scales, and its rows run down again.
  cairo_scale(cairo_, 1 / pixels_per_point_, -1 / pixels_per_point_);
  cairo_set_source_surface(cairo_, source, 0, 0);
  cairo_paint_with_alpha(cairo_, alphas_.back());
  cairo_restore(cairo_);
}

}  // namespace brek::desktop
