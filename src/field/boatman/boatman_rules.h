/*
 * Decides from a few flags and prices what the boatman shows and which dialog fits, without
 * calling any service. Both choices read the same `boatman_status`, and in each the first flag
 * that matches wins; `hire_offer` does the arithmetic for one row of the hire dialog.
 */
#pragma once

#include <cmath>
#include <optional>
#include <string_view>

#include "engine/whole_number.h"

namespace brek {

// What is shown over the boatman.
enum class fisher_state { none, ready_to_go, no_hire, product_ready, reward_ready, rest };

enum class hunter_view { hire_dialog, no_dialog, goods_dialog };

struct boatman_status {
  bool reward_ready = false;
  bool is_hired = false;
  bool is_resting = false;
  bool has_chosen_item = false;
};

constexpr fisher_state moored_state(boatman_status status) {
  if (status.reward_ready) return fisher_state::reward_ready;
  if (status.is_resting) return fisher_state::rest;
  if (status.has_chosen_item) return fisher_state::product_ready;
  return status.is_hired ? fisher_state::ready_to_go : fisher_state::no_hire;
}

// None when he is free to search, which has a dialog of its own.
constexpr std::optional<hunter_view> view_for(boatman_status status) {
  // Here a chosen item outranks rest, the other way round from `moored_state`: with both set he
  // shows `rest` but gets `goods_dialog`.
  if (status.has_chosen_item) return hunter_view::goods_dialog;
  if (status.is_resting) return hunter_view::no_dialog;
  if (status.is_hired) return {};
  return hunter_view::hire_dialog;
}

// Prices are in gold.
struct hire_offer {
  int days = 0;
  int price = 0;
  int promo = 0;  // 0 without a promotion.

  int price_to_pay() const { return promo > 0 ? promo : price; }

  std::optional<int> discount_percent() const {
    if (price <= 0 || promo <= 0 || promo == price) return {};
    // Rounded up: from 300 down to 200 is 33.3 percent, shown as 34.
    return to_int(std::ceil(100.0 * (price - promo) / price));
  }

  std::string_view days_key() const { return days % 10 == 1 ? "*BrekHunterDays1" : "*BrekHunterDays"; }

  friend bool operator==(const hire_offer&, const hire_offer&) = default;
};

}  // namespace brek
