#pragma once

#include <optional>
#include <string>

#include "engine/geometry.h"
#include "standin/resources/data_node.h"

namespace brek::standin {

// What stands in for a picture or a model: a rounded panel, a glyph, or the glyph on the panel.
struct look {
  std::optional<rgba> fill;
  std::optional<rgba> fill_bottom;  // Makes the fill a gradient.
  std::optional<rgba> border;
  double border_width = 1.5;  // In phone points, like the radius.
  double radius = 0;

  std::string glyph;
  double glyph_size = 1;  // A share of the shorter side.
  rgba ink;               // For a glyph that has no colours of its own.
  // It takes the touches that land on it, as a window's panel does, so that they reach nothing behind it.
  bool solid = false;
};

// A bare text is a glyph.
look read_look(const data_node& source);

// The colour, or when `gray` is set the grey in which a picture that cannot be used shows it.
rgba shade(rgba color, bool gray);

}  // namespace brek::standin
