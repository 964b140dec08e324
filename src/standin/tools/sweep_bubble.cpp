/*
 * Offers the tools that suit a plot or an animal in its present stage and uses the dragged one on
 * matching objects along the way. The constructor settles the action and the tools; on_carry()
 * splits the movement into points, work_at() sends at most one request per object, and on_drop()
 * decides whether the bubble closes.
 */
#include "standin/tools/sweep_bubble.h"

#include <cmath>

namespace brek::standin {

qvn_action action_on(producer_kind kind, work_stage stage) {
  if (stage == work_stage::busy) return qvn_action::action_show_craft_menu;
  // Feeding an idle animal counts as a pick too; only sowing is a put.
  const bool sowing = kind == producer_kind::plot && stage == work_stage::idle;
  return sowing ? qvn_action::action_put : qvn_action::action_pick;
}

sweep_bubble::sweep_bubble(screen& owner, const tool_kit& kit, const field_object& object)
    : object_bubble(owner, kit, object, "ui_sweep_bubble") {
  const farm_object& books = kit.books_of(object);
  const producer_kind kind = kit.rules.producer_of(*books.type)->kind;
  const work_stage stage = kit.work.stage_of(books);
  const bool plot = kind == producer_kind::plot;
  const bool ready = stage == work_stage::ready;
  action_ = action_on(kind, stage);
  panel_.set_tag(!plot ? "ui_animal_bubble" : ready ? "ui_harvesting_bubble" : "ui_seeding_bubble");
  add_tools("multi_button", tools_for(plot, ready));
}

std::vector<bubble_tool> sweep_bubble::tools_for(bool plot, bool ready) const {
  if (ready && plot) return {{"sickle", "tool_sickle"}};
  if (ready) return {{std::string(object_.type) + "_pick_tool_icon", "tool_pail"}};

  std::vector<bubble_tool> tools;
  for (const recipe* each : known_recipes()) {
    // A recipe is shown by its first cost, so it needs at least one. The tools above carry no
    // recipe, which work_at() takes as a request to collect.
    const object_info& used = *kit_.texts.get_object_info_by_type_name(each->costs.front().type_name);
    tools.push_back({used.type_name + (plot ? "_seed" : ""), used.shop_image_path, each, used.type_name});
  }
  return tools;
}

// In small steps, so that a quick finger misses nothing on its way.
void sweep_bubble::on_carry(const bubble_tool& tool, screen_point from, screen_point to) {
  if (!screen_.touch().is_dragging()) return;
  panel_.transform().alpha = 0;
  const screen_point way = to - from;
  // With cells of 40 a way of 100 makes 11 steps, and the last one lands on the finger.
  const int steps = 1 + static_cast<int>(std::hypot(way.x, way.y) / (kit_.view.cell_size() / 4));
  for (int step = 1; step <= steps; ++step) work_at(tool, from + way * (static_cast<double>(step) / steps));
}

void sweep_bubble::on_drop(const bubble_tool&, screen_point) {
  has_served_ = !swept_.empty();
  if (!has_served_) panel_.transform().alpha = 1;
}

void sweep_bubble::work_at(const bubble_tool& tool, screen_point point) {
  for (const field_object& object : kit_.input.objects_at(point)) {
    if (object.info != object_.info || object.state != object_.state) continue;
    // insert() comes last, so that a refused object is not marked. A marked one gets no second
    // request while the field still shows its old state.
    if (!kit_.gate.allows(object, action_) || !swept_.insert(object.id).second) continue;
    return tool.makes ? kit_.requests.produce(object, *tool.makes) : kit_.requests.collect(object);
  }
}

}  // namespace brek::standin
