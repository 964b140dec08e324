#pragma once

#include <string>
#include <vector>

#include "standin/windows/canvas.h"
#include "standin/windows/node.h"

namespace brek::test {

// Keeps, in the order of painting, the glyph of every look and every text that is drawn, and how.
class recording_canvas : public standin::canvas {
 public:
  struct drawing {
    std::string glyph_or_text;
    bool gray = false;  // Of a look.
    rgba color;         // Of a text.
  };

  void save() override {}
  void restore() override {}
  void translate(screen_point /*offset*/) override {}
  void rotate(double /*degrees*/) override {}
  void scale(double /*x*/, double /*y*/) override {}
  void clip(rectangle /*area*/) override {}
  void multiply_alpha(double /*alpha*/) override {}
  void draw_look(const standin::look& picture, rectangle /*area*/, double /*unit*/, bool gray) override {
    drawings.push_back({picture.glyph, gray});
  }
  void draw_text(std::string_view text, const standin::text_style& style, rectangle /*area*/) override {
    drawings.push_back({.glyph_or_text = std::string(text), .color = style.color});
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
};

// A widget and what is on it, as painted.
inline std::vector<recording_canvas::drawing> painting_of(widget& shown) {
  recording_canvas canvas;
  standin::node_of(shown).paint(canvas);
  return canvas.drawings;
}

}  // namespace brek::test
