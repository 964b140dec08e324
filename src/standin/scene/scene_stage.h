#pragma once

#include "standin/scene/field_input.h"
#include "standin/scene/scene_object.h"
#include "standin/tutorial_gate.h"

namespace brek::standin {

struct static_object {
  std::string name;
  const model* shape;
  world_position position;
  bool unique;
};

// Owns, runs and paints what the game layer puts on the field, and hands it its taps.
class scene_stage : public part, public scene_factory {
 public:
  scene_stage(screen& windows, const camera& view, field_painter& painter, field_input& input,
              journal& records, sightings& seen, const tutorial_gate& gate);

  ref<brek3d_interactive_object> create_interactive_object() override;
  ref<brek_npc_interactive_object> create_npc_object(std::string_view model,
                                                     std::string_view npc_type) override;
  // Named by the bundle's route files whose documents it reads.
  std::unique_ptr<qvn_3d_spline> create_spline() override {
    return std::make_unique<route>(scene_.windows.data());
  }
  void add_interactive_object(brek3d_interactive_object& object) override;
  void remove_interactive_object(brek3d_interactive_object& object) override;

  void add_static_object(std::string_view model, world_position position) override;
  void add_unique_static_object(std::string_view model, world_position position) override;
  void remove_static_objects(std::string_view model) override { remove_static(model, false); }
  void remove_unique_static_object(std::string_view model) override { remove_static(model, true); }

  void update(milliseconds elapsed) override;

  void clear_static_objects() { static_objects_.clear(); }
  const std::vector<static_object>& static_objects() const { return static_objects_; }
  // The front-most object whose pictures are at the point.
  const scene_object* object_at(screen_point point) const;
  // The objects on the field with this name, NPC type or body model, oldest first.
  std::vector<ref<scene_object>> find_all(std::string_view name) const;

 private:
  void add_static(std::string_view name, world_position position, bool unique);
  void remove_static(std::string_view name, bool unique);
  void paint_ground(canvas& target) const;
  void add_sprites(std::vector<sprite>& sprites) const;
  bool takes_taps(const scene_object& object) const;
  static std::optional<double> depth_at(const scene_object& object, screen_point point);
  bool tap(screen_point point);

  model_library models_;
  scene_context scene_;
  const tutorial_gate& gate_;
  object_info untyped_;
  std::vector<std::unique_ptr<scene_object>> objects_;
  std::vector<static_object> static_objects_;  // By layer.
};

}  // namespace brek::standin
