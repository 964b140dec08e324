#pragma once

#include <variant>
#include <vector>

#include "engine/newspaper.h"
#include "engine/object_info.h"
#include "engine/services.h"

namespace brek {

struct deal_offer {
  const object_info* item = nullptr;
  int count = 0;
  int sale_percent = 0;
  int old_price = 0;
  int price = 0;
};

struct facebook_marker {};

// What one cell of the newspaper shows.
using newspaper_entry = std::variant<deal_offer, newspaper_ad, facebook_marker>;

// The deal of the day if there is one, the ads that were loaded last, and the Facebook cell.
std::vector<newspaper_entry> collect_entries(services& services);

// How a kind of device fills the pages.
struct page_format {
  int items_on_page = 0;
  int total_item_count = 0;  // The most entries that the page count allows for.

  // With the cover, and always even.
  int page_count(int entry_count) const;
};

inline constexpr page_format phone_pages{2, 17};
inline constexpr page_format tablet_pages{6, 54};

// The advertisers whose profiles are asked for, repeats included.
std::vector<std::string> advertisers_to_query(const std::vector<newspaper_entry>& entries,
                                              page_format format);

}  // namespace brek
