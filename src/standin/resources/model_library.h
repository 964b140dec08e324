#pragma once

#include <string>
#include <vector>

#include "standin/resources/content.h"

namespace brek::standin {

// One picture of a model.
struct model_piece {
  std::string picture;
  std::string slot;  // The texture slot through which a skin replaces the picture.
  world_position at;
  double size = 1;
  bool mirrored = false;
};

// A coloured rectangle that lies on the ground, in cells from the model's origin.
struct ground_shape {
  rectangle cells;
  rgba color;
};

struct model_placeholder {
  world_position at;
  bool fixed = false;  // It stays behind when an animation moves the model.
};

// The keys of `path` and `scale` are spread evenly over the length.
struct model_animation {
  seconds length{};
  std::vector<world_position> path;
  std::vector<double> scale;

  world_position offset_at(seconds time) const;
  double scale_at(seconds time) const;
};

// What stands in for a 3D model.
struct model {
  std::vector<model_piece> pieces;
  std::vector<ground_shape> ground;
  int layer = 0;
  double speed = 0;
  bool turns = false;
  by_name<model_placeholder> placeholders;
  by_name<model_animation> animations;
};

// The models of the bundle by name.
class model_library {
 public:
  explicit model_library(const content& data);

  // A picture without a model of its own serves as a small one; none when the name is neither.
  const model* find(std::string_view name);

 private:
  const content& content_;
  by_name<model> models_;
};

}  // namespace brek::standin
