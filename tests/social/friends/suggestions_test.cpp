/*
 * Follows the tab that suggests farmers one at a time, from the first candidate through the
 * cool-down to the next query. Passing or inviting uses up candidates, and when none is left the
 * player waits or pays. A full set of slots or a failed query stops this, and buying a slot,
 * removing a neighbour or opening the dialog again starts it anew. Several tests tap before an
 * answer has come, to show that it is neither acted on twice nor shown in the wrong place.
 */
#include "engine/controls.h"
#include "friends_fixture.h"

namespace brek::test {
namespace {

class neighbour_suggestions : public friends_fixture {
 protected:
  std::string candidate() { return game.caption("ui_invite_friend_page/name_lbl"); }
  double bar() { return game.find("progress").as<progress_bar>()->pos(); }

  // Candidates run out in the end, and then the speed-up button stands in place of this one. All
  // slots must not be taken, or there is nobody to pass.
  void pass_everyone() {
    while (game.shown("pass_button")) tap_and_settle("pass_button");
  }
};
ON_BOTH_DEVICES(neighbour_suggestions);

TEST_P(neighbour_suggestions, are_invited_or_passed_one_at_a_time) {
  open_neighbours();
  EXPECT_EQ(candidate(), "Clara Stone");
  EXPECT_EQ(game.caption("you_can_label"), "Farmers you can still invite: 3");
  game.picture("ui_invite_friends");

  tap_and_settle("pass_button");
  EXPECT_EQ(candidate(), "Frank Hill");

  // A refused invitation keeps the candidate and the count, so the same farmer can be tried again.
  link().refuse_next("neighbors_invite");
  tap_and_settle("invite_button");
  EXPECT_EQ(candidate(), "Frank Hill");

  tap_and_settle("invite_button");
  EXPECT_EQ(engine_box(), "Invitation sent!|Invitation sent!|Ok");
  tap_and_settle("ui_native_message_box/close_button");
  EXPECT_EQ(book().invited, std::set<std::string>{"3001"});
  // Of the 3 at the start one was passed and one invited. The refused attempt took nothing off.
  EXPECT_EQ(game.caption("you_can_label"), "Farmers you can still invite: 1");

  // The last candidate becomes a neighbour on the server while still on offer here, so only the
  // answer can reveal it.
  people().find("3002")->is_neighbor = true;
  tap_and_settle("invite_button");
  EXPECT_EQ(engine_box(), "|This farmer is your neighbour already!|Ok");
  game.tap("ok_button");
  EXPECT_TRUE(game.shown("speed_up_button"));
}

TEST_P(neighbour_suggestions, the_cool_down_follows_the_server_clock_and_then_asks_once) {
  open_neighbours();
  pass_everyone();
  const double start = bar();
  game.run_for(70s);
  EXPECT_NEAR(bar(), start + 70, 1);
  // The minute is fixed in the text, so bar() must lie between 61 and 120 here. The whole wait is
  // 180: at 71 the label reads 1 m 49 s, which is the 109 seconds left.
  EXPECT_EQ(game.caption("timer"), concat("1 m ", 120 - static_cast<int>(bar()), " s"));
  game.picture("ui_invite_friends_cool_down");

  game.run_until([this] { return game.shown("pass_button"); }, "new suggestions");
  EXPECT_EQ(candidate(), "Hugo Reyes");
  // One query belongs to the opening and one to the end of the wait.
  EXPECT_EQ(link().sent.count("neighbors_query"), 2);
  EXPECT_EQ(game.count("gold"), 150);
}

TEST_P(neighbour_suggestions, the_cool_down_is_skipped_for_gold_and_charged_once) {
  book().skip_price = 3;
  game.set_count("gold", 2);
  open_neighbours();
  pass_everyone();
  EXPECT_EQ(game.caption("buckses_sum"), "3");
  EXPECT_EQ(game.caption("invitation_message"),
            "You have seen every farmer for now. Wait for new ones, or find more now. Price in bucks: 3");
  game.tap("speed_up_button");
  game.tap("ui_not_enough_gold/ok_button");

  game.set_count("gold", 3);
  // The held query keeps the first tap unanswered, so the second comes while the purchase is still
  // under way. It must neither charge again nor add a second entry.
  link().hold("neighbors_query");
  game.tap("speed_up_button");
  game.tap("speed_up_button");
  link().release("neighbors_query");
  settle();
  EXPECT_EQ(candidate(), "Hugo Reyes");
  EXPECT_EQ(game.count("gold"), 0);
  EXPECT_EQ(journal().statistics.count("accelerate buddies_speedup  3"), 1);
}

TEST_P(neighbour_suggestions, a_failed_query_holds_until_the_next_opening) {
  link().refuse_next("neighbors_query");
  open_neighbours("tab_1");
  tap_and_settle("tab_0");
  EXPECT_EQ(game.caption("invitation_message"), "Please wait");
  EXPECT_FALSE(game.shown("speed_up_button") || game.shown("timer") || game.shown("progress"));
  // Moving to the tab does not repeat the failed query. Only the new opening below asks again.
  EXPECT_EQ(link().sent.count("neighbors_query"), 1);

  game.tap("close_button");
  open_neighbours();
  EXPECT_TRUE(game.shown("invite_button"));
}

TEST_P(neighbour_suggestions, resume_once_a_slot_is_bought) {
  book().free_slots = 0;
  open_neighbours();
  EXPECT_EQ(game.caption("invitation_message"), "All 3 neighbour slots are taken. Buy one more for 5 bucks?");
  EXPECT_FALSE(game.shown("speed_up_button"));
  game.picture("ui_invite_friends_no_slots");

  tap_and_settle("add_slot_button");
  game.tap("ok_button");
  EXPECT_TRUE(game.shown("invite_button"));
  EXPECT_EQ(game.caption("free_places_text_label"), "Free places: 1/4");
}

TEST_P(neighbour_suggestions, resume_once_a_neighbour_is_removed) {
  book().free_slots = 0;
  open_neighbours("tab_2");
  // Boris Orlov is in cell 2, and once he is removed a free place takes the same index, so the
  // next tap goes to its button and leads to the suggestions.
  tap_cell(2, "delete_button");
  tap_and_settle("ok_button");
  tap_cell(2, "visit_button");
  game.run_for(0.2s);
  settle();
  EXPECT_TRUE(game.shown("invite_button"));
}

TEST_P(neighbour_suggestions, late_answers_leave_other_tabs_and_an_ended_dialog_alone) {
  open_neighbours();
  people().find("2003")->is_neighbor = true;
  // The tab is changed before the answer comes. On its own tab an answer opens a box, so a single
  // open dialog shows that this one stayed silent, and no next candidate was asked for either.
  game.tap("invite_button");
  tap_and_settle("tab_1");
  EXPECT_EQ(game.open_dialog_count(), 1);
  EXPECT_EQ(link().sent.count("neighbors_next"), 0);

  tap_and_settle("tab_0");
  game.tap("invite_button");
  // Closing the dialog does not take the invitation back: it still reaches the book, but no box
  // appears for it.
  tap_and_settle("close_button");
  EXPECT_EQ(book().invited.size(), 1U);
  EXPECT_EQ(game.open_dialog_count(), 0);
}

}  // namespace
}  // namespace brek::test
