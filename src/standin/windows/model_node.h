#pragma once

#include "engine/controls.h"
#include "standin/windows/node.h"

namespace brek::standin {

// Shows a model's look. A glyph has no depth, so the animation and the placement are only kept.
class model_node : public node, public model_view {
 public:
  using node::node;

  void set_model(std::string_view model) override { set_texture_name(model); }
  void set_animation(std::string_view name) override { animation = name; }
  void place_model(const model_placement& changed) override { placement.override_with(changed); }

  std::string animation;
  model_placement placement;
};

}  // namespace brek::standin
