#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/whole_number.h"

namespace brek {

struct advertised_product {
  int item_id = 0;
  int count = 0;
  int price = 0;
};

// A box of somebody's market.
struct newspaper_ad {
  int id = 0;
  std::string user_id;
  advertised_product product;
};

struct newspaper_response {
  static constexpr std::string_view ads_name = "newspaper_ads";

  std::string name;
  std::optional<std::vector<newspaper_ad>> ads;
};

class newspaper_service {
 public:
  virtual ~newspaper_service() = default;

  // What the last `brek_newspaper_get_ads_command` brought.
  virtual std::vector<newspaper_response> get_responses_for_newspaper() const = 0;
  // That user has sent the player a request.
  virtual bool is_user_send_request(std::string_view user_id) const = 0;
  // Opens the game's page on Facebook.
  virtual void show_facebook_page() = 0;
};

struct brek_newspaper_get_ads_command {
  static constexpr std::string_view class_name = "brek_newspaper_get_ads_command";

  int room_id = 0;
};

// Buys the deal of the day for its `deal_price` in gold.
struct brek_promo_materials_buy {
  static constexpr std::string_view class_name = "brek_promo_materials_buy";

  int room_id = 0;
  int item_id = 0;
};

// The order of the operations is part of the price: 29 at 50 percent is 14, not 15.
inline int deal_price(int old_price, int sale_percent) {
  return to_int(std::floor(old_price / 100.0 * (100.0 - sale_percent) + 0.5));
}

}  // namespace brek
