/*
 * Adds the scene stage as the scene factory, on top of the window, camera and field parts.
 */
#include "standin/wiring/scene_objects.h"

#include "standin/scene/farm_loader.h"
#include "standin/scene/scene_stage.h"

namespace brek::standin {

void add_scene_objects(const assembly& with) {
  auto& stage = with.parts.add<scene_stage, scene_factory>(
      with.get<screen>(), with.get<camera>(), with.get<field_painter>(), with.get<field_input>(),
      with.get<journal>(), with.get<sightings>(), with.get<tutorial_gate>());
  // Static objects would otherwise stay on when another farm is shown.
  with.get<farm_loader>().on_farm_shown([&stage] { stage.clear_static_objects(); });
}

}  // namespace brek::standin
