/*
 * Shows the boxes of the market on view, laying the player's unanswered changes over what the hall
 * has in its books. The methods that change one of the player's boxes go through change_box, which
 * stores the box as it should become, sends the request and reports the change. The readers go
 * through box_at, so they see the expected box until the answer removes it. Buying from a friend
 * and skipping the wait for an advert change no box here and use the link directly.
 */
#include "standin/client/market_counter.h"

#include <algorithm>

namespace brek::standin {

// Unanswered changes concern the player's own boxes, so they are left out in another's market.
// With 4 boxes and a new slot under way, the expected slot is 4 and the count 5; a second new slot
// would then be number 5.
int market_counter::slot_count() const {
  int count = static_cast<int>(hall_.boxes_of(state_.owner_id()).size());
  if (!state_.is_user_xml()) return count;
  for (const expected_box& each : unanswered_) count = std::max(count, each.slot + 1);
  return count;
}

market_box market_counter::box_at(int slot) const {
  // The search runs from the back because one slot may have several unanswered changes, and the
  // newest tells how it should look.
  const auto latest = std::find_if(unanswered_.rbegin(), unanswered_.rend(),
                                   [slot](const expected_box& each) { return each.slot == slot; });
  if (state_.is_user_xml() && latest != unanswered_.rend()) return latest->box;
  const auto& boxes = hall_.boxes_of(state_.owner_id());
  return slot >= 0 && slot < std::ssize(boxes) ? boxes[static_cast<std::size_t>(slot)] : market_box{};
}

std::optional<market_slot> market_counter::get_slot_info(int slot) const {
  if (slot < 0 || slot >= slot_count()) return {};
  const market_box box = box_at(slot);
  if (!box.item) return market_slot{};
  return market_slot{box.item->type_id, box.count,    box.price,
                     box.is_sold(),     box.buyer_id, box.item->shed_department};
}

// A price of zero or less comes out as -1.
double market_counter::price_in_coins(const object_info& item) const {
  return item.price_in_coins > 0 ? item.price_in_coins : -1;
}

void market_counter::add_product_to_slot(int slot, int type_id, int quantity, int total_price,
                                         bool advertise) {
  const object_type* type = server_.data().find_type(type_id);
  if (!type) return;
  market_box box{.item = &type->info, .count = quantity, .price = total_price};
  if (advertise) box.ad = market_box::advert{};
  change_box("market_sell", {slot, box},
             [=, this] { return hall_.sell(slot, type_id, quantity, total_price, advertise); });
}

// Once sent, the expected box is empty and no longer sold, so a repeated call for the slot does
// nothing while the answer is awaited.
void market_counter::receive_reward_from_buyed_slot(int slot) {
  if (box_at(slot).is_sold()) change_box("market_collect", {slot}, [=, this] { return hall_.collect(slot); });
}

// The checks go from sale to coins to room in the shed, and the first to fail ends the call before
// anything is sent. The owner's id is copied into the request, since the view may not last until
// it is used.
void market_counter::buy_friend_slot(int slot, std::string_view owner_id, callback completion) {
  const market_box box = box_at(slot);
  if (!box.is_on_sale()) return;
  if (state_.coins() < box.price) return dialogs_.show_add_coins_dialog();
  if (!server_.home().has_room_for(*box.item, box.count))
    return dialogs_.show_shed_overfill_dialog(box.item->shed_department);
  link_.send("market_buy", [this, slot, owner = std::string(owner_id)] { return hall_.buy(owner, slot); },
             {.success = std::move(completion)});
  server_.changed();
}

bool market_counter::is_cancel_available(int slot) const {
  const market_box box = box_at(slot);
  return box.item && server_.home().has_room_for(*box.item, box.count);
}

void market_counter::remove_product_from_slot(int slot) {
  if (!box_at(slot).is_on_sale() || !check_gold(delete_slot_price())) return;
  change_box("market_take_back", {slot}, [=, this] { return hall_.take_back(slot); });
}

void market_counter::try_to_add_slot(callback answered) {
  change_box("market_add_slot", {slot_count()}, [this] { return hall_.add_slot(); }, std::move(answered));
}

whole_seconds market_counter::get_adv_time(int slot) const {
  const market_box box = box_at(slot);
  if (!box.ad) return life_interval();
  // The time shown is held to the full life of an advert, also for the one made here before the
  // server has given its own.
  return rounded_up(std::min(box.ad->ends_at - server_.now(), hall_.terms().ad_life));
}

void market_counter::advertise_slot(int slot) {
  market_box box = box_at(slot);
  if (!box.is_on_sale()) return;
  box.ad = market_box::advert{};
  change_box("market_advertise", {slot, box}, [=, this] { return hall_.advertise(slot); });
}

// The wait is the market's, whichever slot asks.
void market_counter::accelerate_adv_timer(std::optional<int> /*slot*/, callback answered) {
  if (check_gold(hall_.terms().ad_price))
    link_.send("market_skip_ad_wait", [this] { return hall_.skip_ad_wait(); }, {answered, answered});
}

// The expected box goes in before changed() is called, so whoever redraws on that report already
// finds it. Success just forgets it, after which the hall's own box shows; a refusal or a loss
// also asks for the double report.
void market_counter::change_box(std::string_view request, expected_box expected, std::function<bool()> book,
                                callback answered) {
  // The handlers keep this iterator, which stays valid in a list while other changes come and go.
  // Erasing it twice is undefined, so just one of the three handlers may run for a request.
  const auto entry = unanswered_.insert(unanswered_.end(), std::move(expected));
  // The market's dialog redraws on the second report of a change, so a box shown wrongly is reported twice.
  const callback forget = [this, entry] { unanswered_.erase(entry); };
  const callback take_back = [this, forget] {
    forget();
    hall_.report_twice();
  };
  link_.send(request, std::move(book),
             {.success =
                  [forget, answered] {
                    forget();
                    dispatch(answered);
                  },
              .error =
                  [take_back, answered] {
                    take_back();
                    dispatch(answered);
                  }},
             {.lost = take_back});
  server_.changed();
}

bool market_counter::check_gold(int price) {
  // Gold equal to the price is enough. The caller must stop on false, as the dialog has then been
  // shown.
  if (state_.gold() < price) dialogs_.show_not_enought_gold_dialog();
  return state_.gold() >= price;
}

}  // namespace brek::standin
