/*
 * Takes work through a cycle: start books the costs, advance ends the work when its timer is up,
 * and collect hands over the goods. The stage is not stored but derived from the object's queue,
 * made, product and state. A factory moves goods from queue to made, while a plot or animal holds
 * one product and changes its state. Only objects of the home farm are advanced.
 */
#include "standin/server/production.h"

#include "engine/concat.h"
#include "standin/server/work_timer.h"

namespace brek::standin {
namespace {

// An animal's event carries the animal's own type name, the others the recipe's: a plot sown with
// "corn" reports "corn:seed".
std::string start_event(producer_kind kind, const farm_object& object, const recipe& started) {
  if (kind == producer_kind::animal) return concat(object.type->info.type_name, ":feed");
  return concat(started.name(), kind == producer_kind::plot ? ":seed" : ":craft");
}

}  // namespace

qvn_object_state state_for(producer_kind kind, work_stage stage) {
  using enum qvn_object_state;
  // The stage serves as the index, so both tables must keep the order of work_stage: idle, busy,
  // ready.
  constexpr qvn_object_state plot[] = {plot_state_empty, plot_state_growing, plot_state_ripe};
  constexpr qvn_object_state animal[] = {animal_state_hungry, animal_state_make_product,
                                         animal_state_product_ready};
  if (kind == producer_kind::factory) return state_idle;
  return (kind == producer_kind::plot ? plot : animal)[static_cast<int>(stage)];
}

const recipe* production::in_work(const farm_object& object) const {
  const producer* maker = rules_.producer_of(*object.type);
  if (!maker) return nullptr;
  if (!object.queue.empty()) return maker->recipe_for(object.queue.front());
  // A plot or animal keeps its product after the work ends, so only the state tells busy from
  // ready.
  const bool busy = object.state == state_for(maker->kind, work_stage::busy);
  return busy ? maker->recipe_for(object.product) : nullptr;
}

const recipe* production::finished(const farm_object& object) const {
  const producer* maker = rules_.producer_of(*object.type);
  if (!maker) return nullptr;
  if (!object.made.empty()) return maker->recipe_for(object.made.front());
  return in_work(object) ? nullptr : maker->recipe_for(object.product);
}

work_stage production::stage_of(const farm_object& object) const {
  if (finished(object)) return work_stage::ready;
  return in_work(object) ? work_stage::busy : work_stage::idle;
}

bool production::start(int object_id, const object_type& product) {
  farm& home = server_.home();
  farm_object* object = home.find_object(object_id);
  const producer* maker = object ? rules_.producer_of(*object->type) : nullptr;
  const recipe* wanted = maker ? maker->recipe_for(&product) : nullptr;
  if (!wanted || product.info.create_level > home.level) return false;
  const bool queues = maker->kind == producer_kind::factory;
  const bool is_free = queues ? object->queue.size() < queue_length : !object->product;
  // The costs are settled last, so a full queue or a product still in place refuses the start
  // before anything is taken.
  if (!is_free || !home.settle(wanted->costs)) return false;

  if (queues) {
    object->queue.push_back(&product);
  } else {
    object->product = &product;
  }
  object->state = state_for(maker->kind, work_stage::busy);
  advance(*object);
  server_.report(start_event(maker->kind, *object, *wanted));
  return true;
}

bool production::collect(int object_id) {
  farm& home = server_.home();
  farm_object* object = home.find_object(object_id);
  const recipe* ready = object ? finished(*object) : nullptr;
  if (!ready || !home.has_room_for(ready->product->info, ready->count)) return false;

  const producer_kind kind = rules_.producer_of(*object->type)->kind;
  home.settle(ready->gains());
  // Goods leave a factory oldest first. Its queue is not touched, so work under way goes on.
  if (!object->made.empty()) object->made.erase(object->made.begin());
  object->product = nullptr;
  object->state = state_for(kind, work_stage::idle);
  server_.report(concat(ready->name(), kind == producer_kind::plot ? ":harvest" : ":collect"));
  return true;
}

void production::update(milliseconds) {
  for (farm_object& object : server_.home().objects) advance(object);
}

void production::advance(farm_object& object) {
  const recipe* work = in_work(object);
  if (!work || !run_timer(server_, object, work->time)) return;

  const producer_kind kind = rules_.producer_of(*object.type)->kind;
  if (kind == producer_kind::factory) {
    object.made.push_back(work->product);
    // This brings the next product to the front, and the call to advance below looks at it at once
    // rather than at the next update.
    object.queue.erase(object.queue.begin());
  }
  object.state = state_for(kind, work_stage::ready);
  server_.changed();
  server_.report(
      concat(kind == producer_kind::animal ? object.type->info.type_name : work->name(), ":ready"));
  // The recursion ends by itself: a plot or animal is now ready and no longer in work, and a
  // factory's queue is one shorter.
  advance(object);
}

}  // namespace brek::standin
