/*
 * Reads a `look` from JSON, either a bare glyph or an object of properties, and computes the grey
 * variant of a colour.
 */
#include "standin/resources/look.h"

namespace brek::standin {

rgba shade(rgba color, bool gray) {
  // With channels from 0 to 1 the grey runs from 0.25 to 0.95: black turns into 0.25 and pure red
  // into about 0.48.
  const double level = (color.red + color.green + color.blue) / 3 * 0.7 + 0.25;
  return gray ? rgba{level, level, level, color.alpha} : color;
}

look read_look(const data_node& source) {
  if (source.is_text()) return {.glyph = source.text()};
  look result;
  // Walks over what is there instead of asking for known keys: an absent one keeps its default,
  // and a misspelt one ends in `fail`.
  for (const auto& [key, value] : source.members()) {
    if (key == "fill")
      result.fill = value.color();
    else if (key == "fill_bottom")
      result.fill_bottom = value.color();
    else if (key == "border")
      result.border = value.color();
    else if (key == "border_width")
      result.border_width = value.number();
    else if (key == "radius")
      result.radius = value.number();
    else if (key == "glyph")
      result.glyph = value.text();
    else if (key == "glyph_size")
      result.glyph_size = value.number();
    else if (key == "ink")
      result.ink = value.color();
    else if (key == "solid")
      result.solid = value.flag();
    else
      value.fail("unknown property");
  }
  return result;
}

}  // namespace brek::standin
