/*
 * Lays out texts with Pango and renders them, and glyphs, into Cairo surfaces held in three
 * caches. Measuring and rendering share one layout routine, so both see the same font and line
 * breaks. A text is shrunk until it fits its room, then drawn over its outline. A glyph is first
 * drawn as a large master, and the size asked for is scaled from that. The caller ends each frame,
 * which ages all three caches; returned surfaces stay owned by them.
 */
#include "desktop/typesetter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>

namespace brek::desktop {
namespace {

using standin::text_align;
using standin::text_style;

// A text stops shrinking once its size is at or below this share of the size asked for.
constexpr double smallest_share = 0.55;
// About a second of frames.
constexpr std::uint64_t kept_frames = 60;
constexpr std::size_t megabyte = 1 << 20;
// Each a step smaller than the one before.
constexpr double font_step = 1.03;

// The largest size of the ladder that is not above `size`.
double font_size_on_ladder(double size) {
  // Size 20 gives step 101, about 19.8. The 1e-9 keeps a size that is already on a step from
  // rounding down to the one below, and sizes under 1 count as 1.
  return std::pow(font_step, std::floor(std::log(std::max(size, 1.0)) / std::log(font_step) + 1e-9));
}

// The side of the square in which the fonts draw a glyph that is shown `size` pixels wide.
int master_size(int size) {
  // Rounds up to a power of two, at least 64, so that masters are only ever scaled down: 50 uses
  // 64, and 65 uses 128.
  return std::max(64, static_cast<int>(std::bit_ceil(static_cast<unsigned>(size))));
}

// A tuple has the ordering that the caches' maps need of their keys.
auto key_of(rgba color) { return std::tuple{color.red, color.green, color.blue, color.alpha}; }

void set_color(cairo_t* cairo, rgba color) {
  cairo_set_source_rgba(cairo, color.red, color.green, color.blue, color.alpha);
}

PangoRectangle extents_of(PangoLayout* layout) {
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout, nullptr, &logical);
  return logical;
}

// The width comes from Pango in whole pixels, but the height from the line count and the exact
// style size, not the ladder's, so it does not jump between steps.
screen_size size_of(PangoLayout* layout, const text_style& style) {
  return {static_cast<double>(extents_of(layout).width),
          pango_layout_get_line_count(layout) * style.size * standin::line_spacing};
}

// Averages the three colour bytes and leaves the fourth, alpha, alone: 30, 60, 90 become 60 each.
// As colours are premultiplied, an average still cannot exceed alpha. Cairo needs the flush before
// its memory is touched and the dirty mark afterwards.
void turn_gray(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const auto size = cairo_image_surface_get_stride(surface) * cairo_image_surface_get_height(surface);
  const std::span bytes(cairo_image_surface_get_data(surface), static_cast<std::size_t>(size));
  for (std::size_t at = 0; at < bytes.size(); at += 4) {
    bytes[at] = bytes[at + 1] = bytes[at + 2] =
        static_cast<std::uint8_t>((bytes[at] + bytes[at + 1] + bytes[at + 2]) / 3);
  }
  cairo_surface_mark_dirty(surface);
}

}  // namespace

typesetter::typesetter()
    : context_(pango_font_map_create_context(pango_cairo_font_map_get_default())),
      texts_(8 * megabyte),
      glyphs_(16 * megabyte),
      masters_(8 * megabyte) {
  // Without hinting a text takes the same share of its label at every scale.
  const c_handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(context_.get(), options.get());
  pango_context_set_round_glyph_positions(context_.get(), FALSE);
}

// `width` is in pixels and counts only for a wrapping style; other texts break only at their own
// line breaks.
typesetter::layout_handle typesetter::lay_out(std::string_view text, const text_style& style,
                                              double width) const {
  const c_handle<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
  pango_font_description_set_family(font.get(), "DejaVu Sans");
  pango_font_description_set_weight(font.get(), style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(font.get(), font_size_on_ladder(style.size) * PANGO_SCALE);

  layout_handle layout(pango_layout_new(context_.get()));
  pango_layout_set_font_description(layout.get(), font.get());
  pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
  if (style.wrap) {
    // Pango takes a negative width as no limit, so anything below 1 pixel is raised to 1.
    pango_layout_set_width(layout.get(), static_cast<int>(std::max(width, 1.0) * PANGO_SCALE));
    // A word longer than the line, such as a farm's name, is broken rather than run past the edge.
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  }
  if (style.align != text_align::left) {
    pango_layout_set_alignment(layout.get(),
                               style.align == text_align::center ? PANGO_ALIGN_CENTER : PANGO_ALIGN_RIGHT);
  }
  return layout;
}

screen_size typesetter::measure(std::string_view text, const text_style& style, double width) const {
  return size_of(lay_out(text, style, width).get(), style);
}

// The key holds what the picture depends on, with the room cut to whole pixels: widths 100.2 and
// 100.9 share whichever surface was made first. Use the result before asking for another text,
// because making room may drop it.
cairo_surface_t* typesetter::text_surface(std::string_view text, const text_style& style, screen_size room) {
  text_key key{text,
               style.size,
               style.bold,
               style.wrap,
               style.align,
               key_of(style.color),
               key_of(style.outline.value_or(rgba{.alpha = 0})),
               static_cast<int>(room.w),
               static_cast<int>(room.h)};
  return texts_.find_or_make(key, [&] { return render_text(text, style, room); });
}

// Shrinks its own copy of the style by 5% a round until the text fits, with a pixel of slack, or
// the limit is reached. From size 20 the limit is 11, and the last round may go from 11.4 to 10.8.
// A text that is still too large is drawn whole, beyond the room.
surface_handle typesetter::render_text(std::string_view text, text_style style, screen_size room) const {
  const double smallest = style.size * smallest_share;
  auto layout = lay_out(text, style, room.w);
  for (auto size = size_of(layout.get(), style);
       (size.w > room.w + 1 || size.h > room.h + 1) && style.size > smallest;
       size = size_of(layout.get(), style)) {
    style.size *= 0.95;
    layout = lay_out(text, style, room.w);
  }

  const PangoRectangle extents = extents_of(layout.get());
  surface_handle surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, extents.width + 2 * margin,
                                                    extents.height + 2 * margin));
  const cairo_handle cairo(cairo_create(surface.get()));
  // A centred or right-aligned text can start well inside its wrap width; taking off the extents'
  // origin brings it back to the margin.
  cairo_translate(cairo.get(), margin - extents.x, margin - extents.y);
  if (style.outline) {
    pango_cairo_layout_path(cairo.get(), layout.get());
    set_color(cairo.get(), *style.outline);
    cairo_set_line_join(cairo.get(), CAIRO_LINE_JOIN_ROUND);
    // Half of the stroke lies outside the letters, so a width capped at twice the margin cannot be
    // cut off at the edge. The fill drawn next covers the inner half.
    cairo_set_line_width(cairo.get(), std::min(style.size / 6, 2.0 * margin));
    cairo_stroke(cairo.get());
  }
  set_color(cairo.get(), style.color);
  pango_cairo_show_layout(cairo.get(), layout.get());
  return surface;
}

// Gray is applied to the finished copy, so one coloured master serves both variants.
cairo_surface_t* typesetter::glyph_surface(const std::string& glyph, int size, rgba ink, bool gray) {
  return glyphs_.find_or_make({glyph, size, key_of(ink), gray}, [&] {
    auto surface = render_glyph(glyph, size, ink);
    if (gray) turn_gray(surface.get());
    return surface;
  });
}

// Masters are touched only when a glyph surface is made, so one may age out while its scaled
// copies stay in use.
std::size_t typesetter::end_frame() {
  return texts_.end_frame(kept_frames) + glyphs_.end_frame(kept_frames) + masters_.end_frame(kept_frames);
}

surface_handle typesetter::render_glyph(const std::string& glyph, int size, rgba ink) {
  const int side = master_size(size);
  cairo_surface_t* master =
      masters_.find_or_make({glyph, side, key_of(ink)}, [&] { return render_master(glyph, side, ink); });
  surface_handle surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size));
  const cairo_handle cairo(cairo_create(surface.get()));
  // Size 100 from a master of 128 gives 0.78.
  const double scale = static_cast<double>(size) / side;
  cairo_scale(cairo.get(), scale, scale);
  cairo_set_source_surface(cairo.get(), master, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cairo.get()), CAIRO_FILTER_GOOD);
  cairo_paint(cairo.get());
  return surface;
}

// Scaled so that its ink fills the square.
surface_handle typesetter::render_master(const std::string& glyph, int size, rgba ink) const {
  // The font size is the same for every master, whatever its side.
  const auto layout = lay_out(glyph, {.size = 109, .bold = true}, 0);
  PangoRectangle drawn;
  pango_layout_get_pixel_extents(layout.get(), &drawn, nullptr);
  // The longer side of the ink decides: 80 by 100 in a square of 128 scales by 1.28. The 1 avoids
  // dividing by zero for a glyph without ink.
  const double scale = static_cast<double>(size) / std::max({drawn.width, drawn.height, 1});

  surface_handle surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size));
  const cairo_handle cairo(cairo_create(surface.get()));
  // Cairo applies these in reverse: the ink's centre goes to the origin, is scaled there, then
  // moves to the middle of the square.
  cairo_translate(cairo.get(), size / 2.0, size / 2.0);
  cairo_scale(cairo.get(), scale, scale);
  cairo_translate(cairo.get(), -drawn.x - drawn.width / 2.0, -drawn.y - drawn.height / 2.0);
  set_color(cairo.get(), ink);
  pango_cairo_show_layout(cairo.get(), layout.get());
  return surface;
}

}  // namespace brek::desktop
