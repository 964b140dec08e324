#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "standin/windows/canvas.h"
#include "standin/windows/node.h"

namespace brek::test {

// Keeps, in the order of painting, the glyph of every look and every text that is drawn, how, and where on
// the screen: the areas follow the moves and scales that were in force.
class recording_canvas : public standin::canvas {
 public:
  struct drawing {
    std::string glyph_or_text;
    bool gray = false;         // Of a look.
    rgba color;                // Of a text.
    std::optional<rgba> fill;  // Of a look.
    double alpha = 1;          // That the canvas laid over it.
    rectangle area;
    standin::text_style style;  // Of a text.
  };

  void save() override { saved_.push_back(now_); }
  void restore() override {
    if (saved_.empty()) return;
    now_ = saved_.back();
    saved_.pop_back();
  }
  void translate(screen_point offset) override {
    now_.origin = {now_.origin.x + now_.scale_x * offset.x, now_.origin.y + now_.scale_y * offset.y};
  }
  void rotate(double /*degrees*/) override {}
  void scale(double x, double y) override {
    now_.scale_x *= x;
    now_.scale_y *= y;
  }
  void clip(rectangle /*area*/) override {}
  void multiply_alpha(double alpha) override { now_.alpha *= alpha; }
  void draw_look(const standin::look& picture, rectangle area, double /*unit*/, bool gray) override {
    drawings.push_back({.glyph_or_text = picture.glyph,
                        .gray = gray,
                        .fill = picture.fill,
                        .alpha = now_.alpha,
                        .area = on_screen(area)});
  }
  void draw_text(std::string_view text, const standin::text_style& style, rectangle area) override {
    drawings.push_back({.glyph_or_text = std::string(text),
                        .color = style.color,
                        .alpha = now_.alpha,
                        .area = on_screen(area),
                        .style = style});
  }
  void fill_polygon(std::span<const screen_point> /*corners*/, rgba /*color*/) override {}
  void stroke_path(std::span<const screen_point> /*points*/, rgba /*color*/, double /*width*/) override {}

  // The place of the first drawing of a glyph or text; the count of drawings when there is none.
  std::size_t first(std::string_view glyph_or_text) const {
    std::size_t place = 0;
    while (place < drawings.size() && drawings[place].glyph_or_text != glyph_or_text) ++place;
    return place;
  }

  std::vector<drawing> drawings;

 private:
  struct transform {
    screen_point origin;
    double scale_x = 1;
    double scale_y = 1;
    double alpha = 1;
  };

  rectangle on_screen(rectangle area) const {
    const double x = now_.origin.x + now_.scale_x * area.x;
    const double y = now_.origin.y + now_.scale_y * area.y;
    const double w = now_.scale_x * area.w;
    const double h = now_.scale_y * area.h;
    return {std::min(x, x + w), std::min(y, y + h), std::abs(w), std::abs(h)};
  }

  transform now_;
  std::vector<transform> saved_;
};

// A widget and what is on it, as painted.
inline std::vector<recording_canvas::drawing> painting_of(widget& shown) {
  recording_canvas canvas;
  standin::node_of(shown).paint(canvas);
  return canvas.drawings;
}

}  // namespace brek::test
