/*
 * Copies the market hall's advertised boxes into an edition on request, and sells the first offer
 * of the current promotion for gold. A command for another room is refused and changes nothing.
 */
#include "standin/server/newsroom.h"

#include "standin/server/market_hall.h"
#include "standin/server/promotion_book.h"

namespace brek::standin {

newsroom::newsroom(server& host) : server_(host) {
  host.handle<brek_newspaper_get_ads_command>(std::bind_front(&newsroom::print_edition, this));
  host.handle_paid<brek_promo_materials_buy>(std::bind_front(&newsroom::sell_deal, this));
}

bool newsroom::print_edition(const brek_newspaper_get_ads_command& command) {
  if (command.room_id != server::room_id) return false;
  std::vector<newspaper_ad> ads;
  for (const advertised_box& box : server_.get<market_hall>().advertised_boxes()) {
    ads.push_back({box.ad_id, box.owner_id, {box.item_id, box.count, box.price}});
  }
  // Replaces the whole answer, so ads that have gone since the last request disappear.
  edition = {{std::string(newspaper_response::ads_name), std::move(ads)}};
  return true;
}

// One free place is enough for the whole deal, so it may overfill the shed.
bool newsroom::sell_deal(const brek_promo_materials_buy& command) {
  // A reference, because the bought state set below has to reach the book; in a copy it would be
  // lost, and the deal could be sold again.
  auto& materials = server_.get<promotion_book>().current.materials;
  if (command.room_id != server::room_id || !materials || materials->offers.empty()) return false;
  material_offer& offer = materials->offers.front();
  const object_type* type = server_.data().find_type(command.item_id);
  if (!type || offer.item_id != command.item_id || offer.state == material_offer::state_bought) return false;

  farm& home = server_.home();
  // deal_price() gets the price of the whole lot: 3 pieces at 4 gold go in as 12.
  const int price = deal_price(offer.count * type->info.price_in_gold, offer.sale_percent);
  if (!home.has_room_for(type->info, 1) ||
      !home.settle({{type->info.type_name, offer.count}, {"gold", -price}})) {
    return false;
  }
  offer.state = material_offer::state_bought;
  return true;
}

}  // namespace brek::standin
