#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time.h"

namespace brek {

struct material_offer {
  static constexpr int state_bought = 1;

  int item_id = 0;
  int count = 0;
  int sale_percent = 0;
  int state = 0;
};

// The first offer is the newspaper's deal of the day. Like the other ends, this one is in server time.
struct materials_promotion {
  seconds offer_time_end{};
  std::vector<material_offer> offers;
};

struct packs_promotion {
  seconds offer_time_end{};
  double pay_group = 0;             // 0 for none.
  std::vector<std::string> offers;  // Offer keys, in the order of the cells.
};

// What a flash sale sells. The server may name a type that this version does not know.
enum class flash_offer_type { gold, coins, other };

struct flash_offer {
  std::string offer_key;
  flash_offer_type type{};
  int sale = 0;  // Percent.
};

// Only the first offer is shown.
struct flash_promotion {
  seconds offer_time_end{};
  std::vector<flash_offer> offers;
};

// A part is absent while no such promotion runs.
struct promotions_record {
  std::optional<materials_promotion> materials;
  std::optional<packs_promotion> packs_sale;
  std::optional<flash_promotion> flash_sales;
};

// What a store product holds and costs.
struct pack_item {
  std::optional<int> item_id;
  std::optional<int> item_count;
  std::optional<double> amount;
  std::optional<double> currency;  // Real money; for an offer of coins, gold.
};

class promotion_service {
 public:
  virtual ~promotion_service() = default;

  virtual promotions_record get_promotions() const = 0;
  // Empty for an unknown key.
  virtual std::string get_product_id_by_key(std::string_view offer_key) const = 0;
  virtual std::optional<pack_item> get_pack_item(std::string_view product_id) const = 0;
  // In percent; none for a group without a bonus.
  virtual std::optional<int> get_group_bonus_by_pay_group(int pay_group) const = 0;
  virtual int get_coins_for_current_level(int start_coins) const = 0;
};

}  // namespace brek
