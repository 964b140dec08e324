/*
 * Checks the rules of the orders board as plain functions, without a running game: which sheet and
 * form each state of an order gives, and where the two progress bars stand.
 */
#include "trade/orders/board_rules.h"

#include <gtest/gtest.h>

namespace brek::test {
namespace {

constexpr order_status open_order{.exists = true};
constexpr order_status pending{.exists = true, .pending = true};
constexpr order_status sent{.exists = true, .started = true};
constexpr order_status too_high{.exists = true, .levels_met = false};
// Differs from the cancelled order below only in the time left, which alone decides between the
// two sheets.
constexpr order_status cancelling{.exists = true, .cancelled = true, .cancel_time_left = 0.5s};
constexpr order_status cancelled{.exists = true, .cancelled = true};

TEST(board_rules, each_state_of_an_order_has_its_sheet_and_its_form) {
  const struct {
    order_status order;
    sheet_state sheet;
    form_state form;
  } cases[] = {
      {open_order,
       sheet_state::available,
       {.buttons = true, .can_cancel = true, .can_send = true, .goods = true}},
      {pending, sheet_state::pending, {.buttons = true, .guidance = true}},
      {sent, sheet_state::unavailable, {.buttons = true, .guidance = true}},
      {too_high, sheet_state::unavailable, {.buttons = true, .guidance = true}},
      {cancelling, sheet_state::unavailable, {.cancel_progress = true, .guidance = true}},
      {cancelled, sheet_state::cancel_finished, {.guidance = true}},
  };
  for (const auto& each : cases) {
    // The pointer difference is the index of the case, so a failure in the third one is traced as
    // 2.
    SCOPED_TRACE(&each - cases);
    EXPECT_EQ(sheet_state_of(each.order), each.sheet);
    // The other three inputs stay true, so the differences between the forms come from the order
    // alone.
    EXPECT_EQ(form_state_of({true, each.order, true, true}), each.form);
  }
}

TEST(board_rules, bar_positions) {
  // 450.2 s is rounded up to 451 s, and (900 - 451) / 900 gives 49.889 percent; unrounded it would
  // be 49.978.
  EXPECT_NEAR(cancel_bar_position(900s, rounded_up(450.2s)), 49.889, 0.001);
  // More time left than the whole wait, or a wait of zero, gives 1 and neither a negative position
  // nor a division by zero.
  EXPECT_EQ(cancel_bar_position(900s, 901s), 1);
  EXPECT_EQ(cancel_bar_position(0s, 0s), 1);
  EXPECT_DOUBLE_EQ(process_bar_position(12s), 63);
  EXPECT_DOUBLE_EQ(process_bar_position(30s), 3);
}

}  // namespace
}  // namespace brek::test
