/*
 * Adds the guide and the layout classes for the cursor and the arrow, which share the sightings.
 * It also gives the sightings a way to name what lies at a screen point. Showing a farm ends the
 * guide's flight.
 */
#include "standin/wiring/guidance.h"

#include <cmath>

#include "engine/concat.h"
#include "standin/guidance/arrow_node.h"
#include "standin/guidance/cursor_node.h"
#include "standin/guidance/guide.h"
#include "standin/scene/farm_loader.h"
#include "standin/scene/field_input.h"
#include "standin/scene/scene_stage.h"
#include "standin/server/server.h"
#include "standin/windows/layout_factory.h"

namespace brek::standin {

namespace {

// Asks from front to back: windows, scene actors, field objects and at last the ground. The first
// one found gives the name.
std::string what_is_at(const part_list& parts, screen_point point) {
  if (const auto hit = parts.get<screen>().widget_at(point)) {
    // An untagged node takes the tag of its nearest tagged ancestor. The climb stops at
    // "scene_view", so that what stands on the field can answer instead.
    for (const node* each = &node_of(*hit); each && each->tag() != "scene_view"; each = each->parent_node()) {
      if (!each->tag().empty()) return each->tag();
    }
  }
  if (const auto* actor = parts.get<scene_stage>().object_at(point)) return std::string(actor->label());
  if (const auto* object = parts.get<field_input>().object_at(point)) return std::string(object->type);
  const world_position ground = parts.get<camera>().screen_to_world(point);
  // Rounding down first keeps negative positions in the right cell: -0.5 lies in cell -1.
  return concat("cell ", std::lround(std::floor(ground.x)), ",", std::lround(std::floor(ground.y)));
}

}  // namespace

void add_guidance(const assembly& with) {
  auto& guidance = with.parts.add<guide, guidance_factory>(with.host.data().bundle(), with.get<camera>());
  with.get<farm_loader>().on_farm_shown([&guidance] { guidance.end_flight(); });
  auto& seen = with.get<sightings>();
  // The parts are looked up at each call, so the scene stage may be added after this step.
  seen.what_is_at = [&parts = with.parts](screen_point point) { return what_is_at(parts, point); };
  with.get<layout_factory>().add_class(
      "cursor", [&seen](node& parent) -> node& { return parent.add<cursor_node>(seen); });
  with.get<layout_factory>().add_class(
      "arrow", [&seen](node& parent) -> node& { return parent.add<arrow_node>(seen); });
}

}  // namespace brek::standin
