/*
 * Decides what a tap on an object of the home field does: act at once or open a bubble. Building
 * sites are handled by their state, producers by their kind and work stage, and each outcome must
 * first pass the gate. The answer is true only if a request was sent or a bubble was asked for.
 * `show_bubble` itself does not ask the gate.
 */
#include "standin/tools/multi_tool.h"

#include "standin/tools/crafting_bubble.h"
#include "standin/tools/progress_bubble.h"
#include "standin/tools/sweep_bubble.h"

namespace brek::standin {

using enum qvn_action;

bool multi_tool::tap(const field_object& object) {
  if (!kit_.field.is_home()) return false;
  const object_type& type = *kit_.books_of(object).type;
  // A site plan takes precedence, so a type that also has a producer is treated as a site here.
  if (const site_plan* plan = kit_.rules.plan_of(type)) return tap_site(object, *plan);
  const producer* maker = kit_.rules.producer_of(type);
  return maker && tap_producer(object, maker->kind);
}

bool multi_tool::tap_site(const field_object& site, const site_plan& plan) {
  if (site.state == qvn_object_state::state_building) return show_bubble_for(site, action_show_craft_menu);
  if (site.state == qvn_object_state::state_wait_for_put) {
    // Only a ruin that waits for its goods reacts to a tap; other sites in this state answer
    // false.
    if (!plan.is_ruin || !kit_.gate.allows(site, action_put)) return false;
    kit_.requests.put(site);
  } else {
    // Reached in every state other than building and waiting, so the state itself is not checked
    // further here.
    if (!kit_.gate.allows(site, action_complete_building)) return false;
    kit_.requests.complete(site);
  }
  return true;
}

bool multi_tool::tap_producer(const field_object& object, producer_kind kind) {
  const work_stage stage = kit_.work.stage_of(kit_.books_of(object));
  if (kind != producer_kind::factory) return show_bubble_for(object, action_on(kind, stage));
  // A ready factory is collected from directly. If picking is not allowed, the tap falls back to
  // the bubble, which has a permission of its own.
  if (stage != work_stage::ready || !kit_.gate.allows(object, action_pick)) {
    return show_bubble_for(object, action_show_craft_menu);
  }
  kit_.requests.collect(object);
  return true;
}

bool multi_tool::show_bubble_for(const field_object& object, qvn_action action) {
  if (!kit_.gate.allows(object, action)) return false;
  show_bubble(object);
  return true;
}

void multi_tool::show_bubble(const field_object& object) {
  close_bubble();
  // Looked up again by id, because the object passed in may no longer be on the field. The
  // previous bubble is closed even then.
  const field_object* current = kit_.field.is_home() ? kit_.field.get_object_by_id(object.id) : nullptr;
  if (!current) return;
  selected_id_ = current->id;
  bubble_ = create_bubble(*current);
  if (bubble_) bubble_->update(0ms);
}

void multi_tool::close_bubble() {
  if (bubble_) bubble_->destroy();
}

ref<node> multi_tool::create_bubble(const field_object& object) {
  node& top = kit_.windows.top_desktop();
  const farm_object& books = kit_.books_of(object);
  const producer* maker = kit_.rules.producer_of(*books.type);
  // The order of the cases decides: a factory gets its crafting bubble even while it works,
  // whereas another producer gets the progress bubble when busy and the sweep bubble when idle.
  // Anything else gets an empty reference, which `show_bubble` checks for.
  if (maker && maker->kind == producer_kind::factory)
    return top.add<crafting_bubble>(kit_, object, level_opener);

  const bool is_being_built =
      kit_.rules.plan_of(*books.type) && books.state == qvn_object_state::state_building;
  if (is_being_built || kit_.work.in_work(books)) return top.add<progress_bubble>(kit_, object);
  if (maker) return top.add<sweep_bubble>(kit_, object);
  return {};
}

}  // namespace brek::standin
