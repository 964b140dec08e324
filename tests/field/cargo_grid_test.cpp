/*
 * Checks how train orders and help records become a grid of boxes. The help records are first cut
 * down to those of the train, keyed by slot id; process_orders then joins them to the slots of the
 * orders, and the grid tells what type a box has, whether everything is filled and who helped. The
 * orders and records are built by hand, so no answer from the server is awaited.
 */
#include "field/railroad/cargo_grid.h"

#include <gmock/gmock.h>

#include "support/allocations.h"
#include "support/game_test.h"

namespace brek::test {
namespace {

using cargo = game_test;
using enum box_type;

TEST_F(cargo, a_help_record_decides_over_the_slot_and_needs_the_level) {
  game.server().home().level = 9;
  const int cheese = game.type_id("cheese");  // Made from level 9 on.
  const help_record asked{help_status::asked};
  // A record of unknown status, as help_status{7}, leaves the decision to the slot. An asked
  // record turns even a filled slot into a help box, yet for the apple or for item 999 it yields a
  // regular one.
  const struct {
    int item_id;
    slot_state state;
    help_record record;
    box_type type;
  } cases[] = {
      {cheese, slot_state::empty, {}, regular},
      {cheese, slot_state::filled_by_owner, {}, closed},
      {cheese, slot_state::filled_by_friend, {help_status{7}}, help_closed},
      {cheese, slot_state{5}, {}, unknown},
      {cheese, slot_state::filled_by_owner, asked, help},
      {game.type_id("apple"), slot_state::filled_by_owner, asked, regular},
      {999, slot_state::empty, asked, regular},
      {cheese, slot_state::empty, {help_status::helped}, help_closed},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    const auto& [item_id, state, record, type] = each;
    // The record counts only under the prefixed key. The bare "a" beside it is dropped, so the
    // cases with an empty record test the slot's state alone.
    const auto by_slot = locomotive_help_data({{"locomotive_slot:a", record}, {"a", asked}});
    const cargo_grid grid =
        process_orders(game.engine(), {{2, {.item_id = item_id, .slots = {{"a", state}}}}}, by_slot);
    EXPECT_EQ(grid.find({2, 1})->type, type);
    EXPECT_EQ(grid.is_complete(), type == closed || type == help_closed);
  }
}

TEST(cargo_help, only_the_trains_requests_count_each_under_its_slot_id) {
  const help_record asked{help_status::asked};
  const help_records all = {{"locomotive_slot:a", asked},
                            {"locomotive_slot:7", asked},
                            {"x_locomotive_slot:b", asked},
                            {"market_slot:7", asked},
                            {"c", asked}};
  std::vector<std::string> slots;
  // The marker is cut out wherever it stands, so "x_locomotive_slot:b" comes out as "x_b"; keys
  // without it are dropped.
  for (const auto& [slot_id, record] : locomotive_help_data(all)) slots.push_back(slot_id);
  EXPECT_THAT(slots, ::testing::UnorderedElementsAre("a", "7", "x_b"));
}

TEST_F(cargo, helpers_are_listed_box_by_box_and_only_three_wagons_count) {
  const auto helped = [](const char* id) {
    return locomotive_slot{id, slot_state::filled_by_friend, "2001"};
  };
  const locomotive_orders orders{{1, {.item_id = game.type_id("corn"), .slots = {helped("a"), helped("b")}}},
                                 {3, {.slots = {helped("c")}}},
                                 {4, {.slots = {helped("d")}}}};
  // The record for "b" names 2002 and wins over the 2001 in the slot. A helper of several boxes is
  // listed once for each.
  const cargo_grid grid = process_orders(game.engine(), orders, {{"b", {help_status::helped, "2002"}}});
  EXPECT_THAT(grid.get_helpers(), ::testing::ElementsAre("2001", "2002", "2001"));
  EXPECT_TRUE(game.take_error("no wagon for order 4"));

  const auto items = process_ordered_items(game.engine().object_factory(), orders);
  ASSERT_EQ(items.size(), 1U);
  EXPECT_EQ(items.front().picture, "corn");
}

TEST_F(cargo, a_wagon_of_many_slots_shows_four_and_counts_the_rest) {
  locomotive_order order{.item_id = game.type_id("corn")};
  order.slots.assign(100'000, {"x", slot_state::filled_by_owner});
  order.slots.back() = {"last", slot_state::filled_by_friend, "2001"};
  const auto grid_of = [&] { return process_orders(game.engine(), {{1, order}}, {}); };

  cargo_grid grid;
  // The limit is far below the 100,000 slots, so processing must not allocate for each slot.
  EXPECT_LT(allocations_in([&] { grid = grid_of(); }), 100U);
  EXPECT_EQ(grid.boxes.size(), 4U);
  EXPECT_TRUE(grid.is_complete());
  // The helped slot is the last one, far beyond the four boxes, and still counts.
  EXPECT_EQ(grid.get_helped_box_count(), 1);

  order.slots[ITEMS_ON_ROW].state = slot_state::empty;
  EXPECT_FALSE(grid_of().is_complete());
}

}  // namespace
}  // namespace brek::test
