/*
 * Keeps the stalls as lists of boxes and moves goods, coins and gold between them and the farm. A
 * box goes from free to on sale to sold, as told by its item and buyer_id. The player's requests
 * change the boxes at once, while update() publishes and ends ads by the clock and lets a friend
 * buy what is due. Timers run for the player's own boxes only; the other stalls are read from the
 * file when first asked for.
 */
#include "standin/server/market_hall.h"

#include <algorithm>

#include "standin/server/people.h"

namespace brek::standin {
namespace {

constexpr int largest_lot = 10;
constexpr int largest_price = 100'000;

// For an item worth 10 coins the limit is 36 a piece, so a lot of 5 may cost from 5 to 180. The
// minimum of 1 lets an item worth nothing be sold at 1 a piece.
bool is_fair_offer(const object_info& item, int count, int price) {
  const int highest_unit_price = std::max(item.price_in_coins * 36 / 10, 1);
  return item.shed_department != shed_kind::none && count >= 1 && count <= largest_lot && price >= count &&
         price <= count * highest_unit_price;
}

}  // namespace

// friends_per_slot must be at least 1: with 0 the loop in grant_slots_for_friends() would never
// get past the number of friends.
market_terms::market_terms(const data_node& source)
    : min_level(source["min_level"].integer()),
      first_slots(source["first_slots"].integer_in(0, 100)),
      friends_per_slot(source["friends_per_slot"].integer_in(1, 100)),
      slot_price(source["slot_price"].integer_in(0, largest_price)),
      take_back_price(source["take_back_price"].integer_in(0, largest_price)),
      ad_price(source["ad_price"].integer_in(0, largest_price)),
      ad_delay(source["ad_delay"].duration()),
      ad_life(source["ad_life"].duration()),
      ad_wait(source["ad_wait"].duration()),
      sale_time(source["sale_time"].duration()),
      advertised_sale_time(source["advertised_sale_time"].duration()) {}

// Friends who are there at the start earn no box: with 4 of them and 3 per slot, the first box
// comes at 7. Members are set in the order of their declaration, so terms_ is ready for the ones
// that use it.
market_hall::market_hall(server& host)
    : server_(host),
      file_(host.data().bundle().read_json("market.json")),
      terms_(file_),
      own_(static_cast<std::size_t>(terms_.first_slots)),
      friends_to_unlock_(static_cast<int>(friends_in_game().size()) + terms_.friends_per_slot) {
  host.list_as_paid({"market_add_slot", "market_buy", "market_skip_ad_wait", "market_take_back"});
}

std::vector<market_box>& market_hall::stall_of(std::string_view owner_id) {
  if (owner_id == server::player_id) return own_;
  if (const auto known = others_.find(owner_id); known != others_.end()) return known->second;
  const data_node stalls = file_["stalls"];
  std::vector<market_box> boxes;
  // A player without a stall in the file gets a copy of "common" with ad ids of its own. The copy
  // is kept, so that purchases from it last.
  for (const auto& box : stalls.items(stalls.find(owner_id) ? owner_id : "common"))
    boxes.push_back(read_box(box));
  return others_.emplace(owner_id, std::move(boxes)).first->second;
}

market_box market_hall::read_box(const data_node& source) {
  if (!source.find("item")) return {};
  market_box box{.item = &server_.data().type_named_by(source["item"]).info,
                 .count = source["count"].integer_in(1, largest_lot),
                 .price = source["price"].integer_in(1, largest_price),
                 .buyer_id = source.text_or("buyer", "")};
  if (source.flag_or("ad", false)) box.ad = market_box::advert{.id = next_ad_id_++, .in_newspaper = true};
  return box;
}

market_box* market_hall::find_box(std::string_view owner_id, int slot) {
  auto& boxes = stall_of(owner_id);
  return slot >= 0 && slot < std::ssize(boxes) ? &boxes[static_cast<std::size_t>(slot)] : nullptr;
}

std::vector<advertised_box> market_hall::advertised_boxes() {
  std::vector<advertised_box> ads;
  const auto add_ads_of = [&](const std::string& owner_id) {
    for (const market_box& box : stall_of(owner_id)) {
      // A sold box drops out of the newspaper, although its ad may still be running.
      if (box.is_on_sale() && box.is_published())
        ads.push_back({box.ad->id, owner_id, box.item->type_id, box.count, box.price});
    }
  };
  for (const person& each : server_.get<people>().all()) {
    if (each.is_in_game) add_ads_of(each.user_id);
  }
  add_ads_of(server_.home().owner_id);
  return ads;
}

bool market_hall::sell(int slot, int type_id, int count, int price, bool with_ad) {
  market_box* box = find_box(server::player_id, slot);
  const object_type* type = server_.data().find_type(type_id);
  // A sold box still has its item, so it cannot be filled again before collect() has emptied it.
  if (!box || box->item || !type || !is_fair_offer(type->info, count, price)) return false;
  if (!server_.home().settle({{type->info.type_name, -count}})) return false;
  *box = {.item = &type->info, .count = count, .price = price, .sells_at = server_.now() + terms_.sale_time};
  // The offer stands even when the ad is refused because the wait for it is not over.
  if (with_ad) advertise(slot);
  return true;
}

bool market_hall::advertise(int slot) {
  market_box* box = find_box(server::player_id, slot);
  if (!box || !box->is_on_sale() || box->ad || time_to_free_ad() > 0ms) return false;
  const milliseconds published_at = server_.now() + terms_.ad_delay;
  box->ad = market_box::advert{next_ad_id_++, published_at, published_at + terms_.ad_life};
  // An ad can only hasten a sale: with the sale due at minute 60, and an ad published at 51 that
  // would sell 20 minutes later, it stays at 60.
  box->sells_at = std::min(box->sells_at, published_at + terms_.advertised_sale_time);
  free_ad_at_ = server_.now() + terms_.ad_wait;
  return true;
}

bool market_hall::skip_ad_wait() {
  if (time_to_free_ad() == 0ms || !server_.home().settle({{"gold", -terms_.ad_price}})) return false;
  free_ad_at_ = {};
  return true;
}

bool market_hall::take_back(int slot) {
  market_box* box = find_box(server::player_id, slot);
  farm& home = server_.home();
  if (!box || !box->is_on_sale() || !home.has_room_for(*box->item, box->count)) return false;
  if (!home.settle({{box->item->type_name, box->count}, {"gold", -terms_.take_back_price}})) return false;
  *box = {};
  return true;
}

bool market_hall::collect(int slot) {
  market_box* box = find_box(server::player_id, slot);
  if (!box || !box->is_sold()) return false;
  server_.home().settle({{"coins", box->price}});
  income_ += box->price;
  *box = {};
  return true;
}

bool market_hall::add_slot() {
  if (!server_.home().settle({{"gold", -terms_.slot_price}})) return false;
  // Growing own_ may move its boxes, so a pointer from find_box() must not be kept across this.
  own_.emplace_back();
  return true;
}

bool market_hall::buy(std::string_view owner_id, int slot) {
  farm& home = server_.home();
  market_box* box = owner_id == home.owner_id ? nullptr : find_box(owner_id, slot);
  if (!box || !box->is_on_sale() || box->item->required_level > home.level) return false;
  if (!home.has_room_for(*box->item, box->count)) return false;
  if (!home.settle({{box->item->type_name, box->count}, {"coins", -box->price}})) return false;
  // The box stays in the stall as sold, so it cannot be bought twice.
  box->buyer_id = home.owner_id;
  return true;
}

// Sets the count instead of adding to it, so that several news in one update share the same two
// reports.
void market_hall::report_twice() { reports_due_ = 2; }

void market_hall::update(milliseconds) {
  for (market_box& box : own_) run_timers(box);
  if (std::exchange(seen_revision_, server_.revision()) != server_.revision()) grant_slots_for_friends();
  if (reports_due_ == 0) return;
  --reports_due_;
  server_.changed();
}

void market_hall::run_timers(market_box& box) {
  if (box.ad && box.ad->published_at <= server_.now() && !std::exchange(box.ad->in_newspaper, true))
    report_twice();
  if (box.ad && box.ad->ends_at <= server_.now()) {
    box.ad.reset();
    report_twice();
  }
  if (!box.is_on_sale() || box.sells_at > server_.now()) return;
  const auto buyers = friends_in_game();
  // With no friend in the game the box stays on sale, and the next update tries again.
  if (buyers.empty()) return;
  box.buyer_id = server_.random().pick(buyers);
  report_twice();
}

void market_hall::grant_slots_for_friends() {
  if (!grants_boxes_for_friends) return;
  // One call may grant several boxes: with 3 friends per slot and the next box due at 7, 10
  // friends earn two and move the mark to 13. The mark never goes back, so friends who leave and
  // return earn nothing twice.
  for (const auto friends = std::ssize(friends_in_game()); friends >= friends_to_unlock_;) {
    friends_to_unlock_ += terms_.friends_per_slot;
    own_.emplace_back();
    report_twice();
  }
}

std::vector<std::string> market_hall::friends_in_game() const {
  std::vector<std::string> ids;
  for (const person& each : server_.get<people>().all()) {
    if (each.is_friend && each.is_in_game) ids.push_back(each.user_id);
  }
  return ids;
}

}  // namespace brek::standin
