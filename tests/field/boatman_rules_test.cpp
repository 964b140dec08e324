/*
 * Checks the plain rules behind the boatman's bubble, the window a tap opens, and the figures in
 * his offers, without a running game.
 */
#include "field/boatman/boatman_rules.h"

#include <gtest/gtest.h>

namespace brek::test {
namespace {

TEST(boatman_rules, the_bubble_and_the_view_follow_his_status) {
  using enum fisher_state;
  using enum hunter_view;
  // The rows fix which flag wins. For the bubble a ready reward beats rest, and rest beats chosen
  // goods or a hire. For the view chosen goods win even while he rests; a hired man with neither
  // has no view of this kind.
  const std::tuple<boatman_status, fisher_state, std::optional<hunter_view>> cases[] = {
      {{}, no_hire, hire_dialog},
      {{.is_hired = true}, ready_to_go, std::nullopt},
      {{.is_resting = true}, rest, no_dialog},
      {{.is_hired = true, .is_resting = true}, rest, no_dialog},
      {{.has_chosen_item = true}, product_ready, goods_dialog},
      {{.is_hired = true, .is_resting = true, .has_chosen_item = true}, rest, goods_dialog},
      {{.reward_ready = true, .is_resting = true}, reward_ready, no_dialog},
  };
  for (const auto& each : cases) {
    // each refers into the array, so the pointer difference is the row number.
    SCOPED_TRACE(&each - cases);
    const auto& [status, state, view] = each;
    EXPECT_EQ(moored_state(status), state);
    EXPECT_EQ(view_for(status), view);
  }
}

TEST(boatman_rules, a_discount_is_rounded_up_and_needs_two_different_prices) {
  // From 3 down to 2 is 33.3 percent, shown as 34. Equal prices, or a zero on either side, give no
  // discount.
  const std::tuple<int, int, std::optional<int>> cases[] = {
      {10, 7, 30}, {3, 2, 34}, {5, 5, std::nullopt}, {5, 0, std::nullopt}, {0, 2, std::nullopt}};
  // The extra parentheses keep the macro from splitting the braces at their commas.
  for (const auto& [price, promo, percent] : cases)
    EXPECT_EQ((hire_offer{1, price, promo}.discount_percent()), percent) << price << " for " << promo;
  // 21 takes the key with the 1 appended, but 12 does not: the choice follows the form of the
  // number word.
  EXPECT_EQ(hire_offer{21}.days_key(), "*BrekHunterDays1");
  EXPECT_EQ(hire_offer{12}.days_key(), "*BrekHunterDays");
}

}  // namespace
}  // namespace brek::test
