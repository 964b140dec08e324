/*
 * Checks the market's arithmetic on plain values, with no game or server running. Each test walks
 * a few inputs through one rule: where the control boxes stand, who comes before and after a farm
 * in the ring, how the quantity limits the total of a sale, and how a held button speeds up.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "trade/market/box_grid.h"
#include "trade/market/market_ring.h"
#include "trade/market/sale_item.h"
#include "trade/market/sum_button.h"

namespace brek::test {
namespace {

using ::testing::ElementsAre;

// A letter for each box, and a blank after each cell.
std::string sketch(box_grid grid) {
  std::string text;
  for (int box = 0; box < grid.cell_count() * grid.boxes_per_cell; ++box) {
    const auto role = grid.role_of(box);
    // The role's number is the index into these letters, so their order must follow that of the
    // roles. A box without a role becomes a dot.
    text += role ? std::string_view("s_FG")[static_cast<std::size_t>(*role)] : '.';
    if ((box + 1) % grid.boxes_per_cell == 0) text += ' ';
  }
  return text;
}

TEST(market_rules, control_boxes_follow_the_own_slots_and_the_friends_one_is_always_on_top) {
  // The last number is the boxes per cell. With three slots in cells of two, G fills the half
  // under the third slot and F starts a new cell, as in "ss sG F. ".
  const std::pair<box_grid, std::string_view> cases[] = {
      {{0, true, 1}, "F G "},    {{3, true, 1}, "s s s F G "}, {{2, false, 1}, "s s "},
      {{0, true, 2}, "FG "},     {{2, true, 2}, "ss FG "},     {{3, true, 2}, "ss sG F. "},
      {{3, false, 2}, "ss s_ "}, {{0, false, 2}, ""},
  };
  for (const auto& each : cases) EXPECT_EQ(sketch(each.first), each.second) << "case " << &each - cases;
}

TEST(market_rules, the_ring_leads_through_the_friends_and_home) {
  constexpr auto none = std::nullopt;
  const struct {
    std::optional<int> position;
    int friends;
    ring_neighbours expected;
  } cases[] = {
      {0, 0, {}},        {0, 1, {none, 1}},    {1, 1, {0, none}}, {0, 2, {2, 1}}, {1, 2, {0, 2}},
      {2, 2, {0, none}}, {0, 3, {3, 1}},       {1, 3, {0, 2}},    {2, 3, {1, 3}}, {3, 3, {2, 0}},
      {none, 3, {1, 2}}, {none, 1, {1, none}}, {none, 0, {}},
  };
  for (const auto& [position, friends, expected] : cases)
    EXPECT_EQ(neighbours_in_ring(position, friends), expected) << position.value_or(-1) << " of " << friends;
}

TEST(market_rules, a_sale_starts_at_half_the_stock_within_its_bounds) {
  const struct {
    int stock;
    double unit;
    std::vector<int> quantity_most_total_highest;
  } cases[] = {
      {1, 10, {1, 1, 10, 36}}, {7, 10, {3, 7, 30, 108}},   {19, 3, {9, 10, 27, 90}},
      {20, 1, {8, 10, 8, 24}}, {250, 5, {8, 10, 40, 144}}, {4, 0.1, {2, 4, 2, 2}},
  };
  // A stock of 7 at 10 each starts as 3 pieces for 30. Half of 1 still gives one piece, while
  // stocks of 20 and 250 both start at 8.
  for (const auto& [stock, unit, expected] : cases) {
    const sale_item item(stock, unit);
    EXPECT_EQ(
        (std::vector{item.quantity(), item.quantity_bounds().max, item.price(), item.price_bounds().max}),
        expected)
        << stock << " at " << unit;
  }
}

TEST(market_rules, a_total_set_by_hand_stays_until_a_quantity_pushes_it_out_of_bounds) {
  sale_item item(10, 1);
  // The 6 outlives quantities 4 and 6 but gives way to 7 at quantity 7. It does not come back:
  // quantity 2 then costs 2.
  item.set_price_by_hand(6);
  std::vector<int> totals;
  for (const int quantity : {4, 6, 7, 10, 11, 2}) {
    item.set_quantity(quantity);
    totals.push_back(item.price());
  }
  EXPECT_THAT(totals, ElementsAre(6, 6, 7, 10, 10, 2));
}

TEST(market_rules, a_held_stepper_takes_ten_single_steps_and_then_big_ones) {
  const auto from_tenth_step = [](sum_button held, int steps) {
    std::vector<int> values;
    // The loop ends only when enough values have come, and the check inside wants them exactly 150
    // ms apart, the first at once.
    for (milliseconds tick{}; std::ssize(values) < steps; tick += 50ms) {
      if (const auto value = held.update_val(tick)) {
        EXPECT_EQ(tick, 150ms * std::ssize(values));
        values.push_back(*value);
      }
    }
    return std::vector(values.begin() + 9, values.end());
  };
  // Ten single steps lead from 5 to 15, then each adds 17 until 168 + 17 is cut to 180.
  EXPECT_THAT(from_tenth_step({5, {5, 180}, +1}, 20),
              ElementsAre(15, 32, 49, 66, 83, 100, 117, 134, 151, 168, 180));
  EXPECT_THAT(from_tenth_step({180, {5, 180}, -1}, 12), ElementsAre(170, 158, 146));
  EXPECT_THAT(from_tenth_step({15, {1, 15}, -1}, 12), ElementsAre(5, 4, 3));
}

}  // namespace
}  // namespace brek::test
