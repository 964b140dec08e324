/*
 * Changes the objects on the home farm: what is bought, where it stands and how a site becomes a
 * building. A site goes from waiting for its put to building, then to waiting for completion, and
 * then takes the building's type. The methods check every condition before they change the farm,
 * and settle is the last check where something has to be paid. update moves the running sites on.
 */
#include "standin/server/construction.h"

#include "engine/concat.h"
#include "engine/put_command.h"
#include "standin/server/cells.h"
#include "standin/server/production.h"
#include "standin/server/work_timer.h"

namespace brek::standin {

using enum qvn_object_state;

construction::construction(server& host, const farm_rules& rules) : server_(host), rules_(rules) {
  host.handle_paid<brek_put_command>(
      [this](const brek_put_command& command) { return put(command.object_id); });
  // The engine's own: the shop, and a site's put and speed-up from its bubble.
  host.list_as_paid({"buy", "put", "speed_up"});
}

bool construction::put(int site_id) {
  farm_object* site = server_.home().find_object(site_id);
  if (!site || !rules_.plan_of(*site->type) || site->state != state_wait_for_put) return false;
  const object_info& type = site->type->info;
  // The payment comes before the state change, so a site that cannot be paid for goes on waiting.
  if (!server_.home().settle(type.put_rewards)) return false;
  site->state = state_building;
  server_.report(concat(type.type_name, ":put"));
  return true;
}

bool construction::complete(int site_id) {
  farm_object* site = server_.home().find_object(site_id);
  const site_plan* plan = site ? rules_.plan_of(*site->type) : nullptr;
  if (!plan || site->state != state_wait_for_complete_build) return false;
  // Only the type and the state change; the object stays in its slot, so update can complete a
  // site while it loops over the objects.
  site->type = plan->building;
  site->state = state_idle;
  server_.report(concat(plan->building->info.type_name, ":built"));
  return true;
}

bool construction::buy(const shop_item& item, cell_position at) {
  farm& home = server_.home();
  // The limit and the place come before the payment, so a refused purchase costs nothing.
  if (owned(item) >= item.limit || !has_place(*item.placed, at)) return false;
  if (!home.settle(item.placed->info.put_rewards)) return false;
  farm_object& bought = home.add_object(*item.placed, at);
  // A bought site starts building at once, because its put has just been paid. It skips the state
  // that put expects, and so is not charged twice.
  if (rules_.plan_of(*item.placed)) bought.state = state_building;
  if (const producer* maker = rules_.producer_of(*item.placed)) {
    bought.state = state_for(maker->kind, work_stage::idle);
  }
  server_.report(concat(item.type->info.type_name, ":buy"));
  return true;
}

bool construction::move(int object_id, cell_position to) {
  farm_object* object = server_.home().find_object(object_id);
  if (!object || !rules_.is_movable(*object->type) || !has_place(*object->type, to, object_id)) return false;
  object->position = to;
  server_.report(concat(object->type->info.type_name, ":move"));
  return true;
}

int construction::owned(const shop_item& item) const {
  return static_cast<int>(std::ranges::count_if(server_.home().objects, [&](const farm_object& each) {
    // A building and its site both count, so with a limit of 2, one finished and one under
    // construction leave nothing to buy.
    return each.type == item.type || each.type == item.placed;
  }));
}

// An ordinary object needs open land and no overlap with another. An animal needs to lie wholly
// within one object of its home type instead, and the other objects still block it. A 1 by 1
// animal at (13, 13) fits a 4 by 4 home at (10, 10), but at (14, 13) it does not.
bool construction::has_place(const object_type& type, cell_position at, int moved_id) const {
  const cell_rect wanted = footprint(type.info, at);
  const producer* maker = rules_.producer_of(type);
  const object_type* home = maker ? maker->home : nullptr;
  bool has_ground = !home && rules_.is_open_land(wanted);
  for (const farm_object& other : server_.home().objects) {
    const cell_rect taken = footprint(other.type->info, other.position);
    // Homes are left out of the overlap test, or an animal could never stand in one. For types
    // without a home the pointer is null, and each object is tested as an obstacle.
    if (other.type == home) {
      has_ground = has_ground || encloses(taken, wanted);
    } else if (other.id != moved_id && overlap(taken, wanted)) {
      return false;
    }
  }
  return has_ground;
}

void construction::update(milliseconds) {
  for (farm_object& object : server_.home().objects) advance(object);
}

void construction::advance(farm_object& site) {
  const site_plan* plan = site.state == state_building ? rules_.plan_of(*site.type) : nullptr;
  if (!plan || !run_timer(server_, site, plan->time)) return;
  // Has to be set before complete is called, which refuses a site in any other state.
  site.state = state_wait_for_complete_build;
  server_.changed();
  if (site.type->info.auto_complete_build) complete(site.id);
}

}  // namespace brek::standin
