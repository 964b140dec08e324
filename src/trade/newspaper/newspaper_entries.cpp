/*
 * Builds the list of entries that the newspaper shows and works out how many pages it needs. The
 * deal, if there is one, comes first, then the loaded ads, then the Facebook marker, so the list
 * is never empty. The mailbox dialog relies on this order when it removes a bought deal.
 */
#include "trade/newspaper/newspaper_entries.h"

#include <algorithm>

#include "engine/dialogs.h"
#include "engine/promotions.h"
#include "engine/whole_number.h"

namespace brek {
namespace {

constexpr int MIN_PAGE_COUNT = 3;

std::optional<deal_offer> current_deal(services& services) {
  const auto materials = services.promotions().get_promotions().materials;
  if (!materials || materials->offers.empty()) return {};
  // Only the first offer is considered: if it is bought, the others are not tried.
  const material_offer& offer = materials->offers.front();
  if (offer.state == material_offer::state_bought) return {};
  // The end time itself is already too late.
  if (services.clock().get_server_time_sec() >= materials->offer_time_end) return {};
  const object_info* item = services.object_factory().get_object_info_by_type_id(offer.item_id);
  if (!item) return {};

  // The price before the discount covers the whole lot: 10 pieces at 3 gold give 30.
  const int old_price =
      to_int(static_cast<double>(offer.count) * services.dialogs().get_price_in_gold(*item));
  return deal_offer{item, offer.count, offer.sale_percent, old_price,
                    deal_price(old_price, offer.sale_percent)};
}

std::vector<newspaper_ad> loaded_ads(services& services) {
  const auto responses = services.newspaper().get_responses_for_newspaper();
  // Only the first response is examined, and one with another name counts as no ads.
  if (responses.empty() || responses.front().name != newspaper_response::ads_name) return {};
  return responses.front().ads.value_or(std::vector<newspaper_ad>());
}

}  // namespace

std::vector<newspaper_entry> collect_entries(services& services) {
  std::vector<newspaper_entry> entries;
  if (const auto deal = current_deal(services)) entries.emplace_back(*deal);
  for (auto& ad : loaded_ads(services)) entries.emplace_back(std::move(ad));
  entries.emplace_back(facebook_marker{});
  return entries;
}

int page_format::page_count(int entry_count) const {
  const int counted = std::min(entry_count, total_item_count);
  // Rounds the entry pages up and adds the cover. On a phone 8 entries give 9 / 2 = 4 pages, 5
  // with the cover, and 6 once made even. 40 entries are cut to 17 and give 10. The minimum of 3
  // ends up as 4.
  const int pages = std::max((counted + items_on_page - 1) / items_on_page + 1, MIN_PAGE_COUNT);
  return pages + pages % 2;
}

std::vector<std::string> advertisers_to_query(const std::vector<newspaper_entry>& entries,
                                              page_format format) {
  // One less than the format's total, so on a phone entries 0 to 15 are looked at.
  const std::size_t count = std::min(entries.size(), static_cast<std::size_t>(format.total_item_count - 1));
  std::vector<std::string> user_ids;
  for (std::size_t index = 0; index < count; ++index) {
    const auto* ad = std::get_if<newspaper_ad>(&entries[index]);
    if (ad && !ad->user_id.starts_with('-')) user_ids.push_back(ad->user_id);
  }
  return user_ids;
}

}  // namespace brek
