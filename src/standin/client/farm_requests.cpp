/*
 * Sends the player's work on the farm over the link and reacts to the answer. Work on an object
 * already in the field goes through send(), which holds its id in waiting_ until the answer, then
 * floats the changes up or looks for the reason of a refusal. buy and move call the link directly
 * and leave waiting_ alone.
 */
#include "standin/client/farm_requests.h"

#include "engine/concat.h"
#include "standin/server/cells.h"
#include "standin/server/construction.h"
#include "standin/server/production.h"
#include "standin/server/work_timer.h"

namespace brek::standin {

// The costs serve twice in send(): they float up on success, and after a refusal they are searched
// for what the player lacks. The lambda refers to the recipe, which must therefore outlive the
// request.
void farm_requests::produce(const field_object& object, const recipe& wanted) {
  const auto book = [&work = server_.get<production>(), id = object.id, &wanted] {
    return work.start(id, *wanted.product);
  };
  send("produce", object, book, wanted.costs);
}

void farm_requests::collect(const field_object& object) {
  auto& work = server_.get<production>();
  const recipe* ready = work.finished(*server_.home().find_object(object.id));
  if (!ready) return;
  // Runs after a refusal for which tell_shortage found nothing to name, and looks at the shed as
  // it is at that moment.
  const auto tell_full_shed = [this, ready] {
    const object_info& item = ready->product->info;
    // One box is enough for a whole sweep.
    if (server_.home().has_room_for(item, ready->count) || !screen_.dialogs().empty()) return;
    dialogs_.show_shed_overfill_dialog(item.shed_department);
  };
  send(
      "collect", object, [&work, id = object.id] { return work.collect(id); }, ready->gains(),
      tell_full_shed);
}

void farm_requests::speed_up(const field_object& object) {
  const int price = server::speed_up_price(time_left(server_, *server_.home().find_object(object.id)));
  // A price equal to the gold in hand passes: with 3 gold, a price of 3 is sent as a change of -3,
  // while a price of 4 opens the dialog.
  if (price > server_.home().count("gold")) return dialogs_.show_not_enought_gold_dialog();
  send("speed_up", object, [this, id = object.id] { return speed_up_work(server_, id); }, {{"gold", -price}});
}

void farm_requests::put(const field_object& site) {
  const auto book = [this, id = site.id] { return server_.get<construction>().put(id); };
  send("put", site, book, site.info->put_rewards);
}

void farm_requests::complete(const field_object& site) {
  send("complete", site, [this, id = site.id] { return server_.get<construction>().complete(id); }, {});
}

void farm_requests::buy(const shop_item& item, cell_position at, callback answered) {
  const auto bought = [this, &type = item.placed->info, at, answered] {
    drops_.float_up(type.put_rewards, camera_.world_to_screen(center_of(footprint(type, at))));
    answered();
  };
  link_.send("buy", [this, &item, at] { return server_.get<construction>().buy(item, at); },
             {bought, answered});
}

void farm_requests::move(int object_id, cell_position to, callback answered) {
  const auto book = [this, object_id, to] { return server_.get<construction>().move(object_id, to); };
  link_.send("move", book, {answered, answered});
}

bool farm_requests::tell_shortage(const reward_list& costs, screen_point at) {
  for (const reward_item& cost : costs) {
    // Each cost is tested by itself and the first that cannot be paid ends the search, so of two
    // lacking goods the earlier one is named.
    if (server_.home().can_pay({cost})) continue;
    const std::string& name = texts_.get_object_info_by_type_name(cost.type_name)->product_name;
    dialogs_.show_tooltip(concat(texts_.load("*FarmNotEnough"), " ", name), at);
    return true;
  }
  return false;
}

void farm_requests::send(std::string_view name, const field_object& object, std::function<bool()> book,
                         const reward_list& changes, callback refused) {
  // insert() gives false for an id already in the set, which drops a second request for an object
  // whose first is unanswered.
  if (!waiting_.insert(object.id).second) return;
  // The object is copied because the caller's may be gone by the time of the answer. The camera is
  // asked only then, so the drops appear where the object is on screen by that time.
  const auto on_success = [this, object, changes] {
    waiting_.erase(object.id);
    drops_.float_up(changes, camera_.get_screen_rect(object).center());
  };
  const auto on_error = [this, object, changes, refused = std::move(refused)] {
    waiting_.erase(object.id);
    if (!tell_shortage(changes, camera_.get_screen_rect(object).center())) dispatch(refused);
  };
  link_.send(name, std::move(book), {on_success, on_error});
}

}  // namespace brek::standin
