#pragma once

#include <functional>
#include <vector>

#include "standin/scene/camera.h"
#include "standin/scene/field_mirror.h"

namespace brek::standin {

// A picture that stands on the field.
struct sprite {
  const look* picture = nullptr;
  rectangle rect;
  double depth = 0;  // The screen y of its foot: a higher one stands further back.
  bool mirrored = false;
};

// Paints the ground of "scenery.json", then what lies on it, then what stands on it, the farm's sign among
// it, from back to front.
class field_painter : public part {
 public:
  field_painter(const screen& windows, const camera& view, const field_mirror& field);

  void add_ground_layer(std::function<void(canvas&)> layer) { ground_layers_.push_back(std::move(layer)); }
  // Unlike a layer, a mark covers the ground of the objects too.
  void add_ground_mark(std::function<void(canvas&)> mark) { ground_marks_.push_back(std::move(mark)); }
  void add_sprite_source(std::function<void(std::vector<sprite>&)> source) {
    sources_.push_back(std::move(source));
  }

  void paint(canvas& target) const;
  // A picture of `size` cells across with its foot at `position`.
  sprite standing(std::string_view picture, world_position position, double size) const;

 private:
  struct patch {
    cell_rect cells;
    rgba color;
  };
  struct prop {
    std::string picture;
    world_position position;
    double size;
  };

  void paint_object(canvas& target, const farm_object& object, std::vector<sprite>& sprites) const;
  // With the sign among them.
  void paint_sprites(canvas& target, std::vector<sprite> sprites) const;
  void paint_sprite(canvas& target, const sprite& shown) const;
  void paint_sign(canvas& target) const;

  const screen& screen_;
  const camera& camera_;
  const field_mirror& field_;
  rgba grass_;
  world_position sign_;
  std::vector<patch> patches_;
  std::vector<prop> props_;
  std::vector<std::function<void(canvas&)>> ground_layers_;
  std::vector<std::function<void(canvas&)>> ground_marks_;
  std::vector<std::function<void(std::vector<sprite>&)>> sources_;
};

}  // namespace brek::standin
