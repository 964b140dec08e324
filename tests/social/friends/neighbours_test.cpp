/*
 * Checks the lists of neighbours and of requests: accepting, skipping, removing, visiting and
 * buying a slot. A test fills the book and the people before it opens a list, then acts on cells
 * by index, so the order of the cells matters throughout. Free places are shown as free slots out
 * of free slots plus neighbours, which is why accepting lowers the first number and buying raises
 * both. Held or refused requests separate what the screen does at once from what has to wait for
 * the server.
 */
#include "friends_fixture.h"
#include "support/allocations.h"

namespace brek::test {
namespace {

class neighbours : public friends_fixture {
 protected:
  // As many neighbours, friends who do not play, and requests.
  void add_people(int count) {
    // Each round makes three users, so a count of 30 adds 90 people, and each of the three lists
    // grows by 30.
    while (count-- > 0) {
      auto& neighbour = add_person();
      neighbour.is_friend = neighbour.is_in_game = neighbour.is_neighbor = true;
      add_person().is_friend = true;
      book().requests.push_back(add_person().user_id);
    }
  }

  // The current account must be facebook before this runs, or the tap on invite_facebook brings
  // the sign-in box in place of the list.
  void open_every_list() {
    open_neighbours("tab_1");
    tap_and_settle("tab_2");
    game.tap("close_button");
    open_hub();
    game.tap("invite_facebook");
    game.tap("close_button");
  }
};
ON_BOTH_DEVICES(neighbours);

TEST_P(neighbours, requests_are_accepted_or_skipped_and_counted) {
  open_neighbours("tab_1");
  EXPECT_EQ(concat(game.caption("tab_0"), "|", game.caption("tab_1"), "|", game.caption("tab_2")),
            "Find neighbours|Your invitations|Friend list");
  for (std::size_t cell = 0; cell < cells().size(); ++cell) EXPECT_EQ(button_titles(cell), "Accept|Skip");
  EXPECT_EQ(game.caption("сounter/count_label"), "4");
  EXPECT_EQ(game.caption("free_places_text_label"), "Free places: 2/5");
  game.picture("ui_invite_friends_requests");

  // Cell 1 is the one request whose name is missing below. Skipping it shows no box and uses no
  // slot.
  tap_cell(1, "delete_button");
  settle();
  EXPECT_EQ(listed(), (names{"Kate Marsh", "Nina Volkova", "Oscar Dale"}));

  // Each answer takes its request off the list, even the one that fails, so the next is always in
  // cell 0. The two free places go 2, 1, 1, 0, because Nina Volkova's refusal uses none.
  for (const auto* message :
       {"|Kate Marsh is now your neighbour|Ok+", "|Nina Volkova has no room for more neighbours.|Ok+",
        "|Oscar Dale is now your neighbour|Ok+"}) {
    tap_cell(0, "visit_button");
    settle();
    EXPECT_EQ(script_box(), message);
    game.tap("btn1");
  }
  EXPECT_EQ(game.open_dialog_count(), 1);
  // The name of this widget begins with a Cyrillic letter. Typed with a Latin c it would name
  // another widget, and a check that it is hidden could pass for nothing.
  EXPECT_FALSE(game.shown("сounter"));
  EXPECT_EQ(game.caption("free_places_text_label"), "Free places: 0/5");
}

TEST_P(neighbours, a_request_without_a_free_slot_leads_to_the_buy_cell) {
  // Three more neighbours join the three already there. With no free slot left that makes the 6 in
  // the message, and 1/7 after the purchase.
  add_people(3);
  book().free_slots = 0;
  book().slot_price = 8;
  game.set_count("gold", 7);
  open_neighbours("tab_1");
  tap_cell(0, "visit_button");
  EXPECT_EQ(script_box(), "|All 6 neighbour slots are taken. Buy one more for 8 bucks?|Yes+|No");
  // Agreeing only leads to the buy cell. Neither the request nor the purchase is carried out by
  // this tap, and with 7 gold against a price of 8 the purchase then fails too.
  game.tap("btn1");
  EXPECT_EQ(link().sent.count("accept_invite_request"), 0);
  game.tap("button_add_slot");
  game.tap("ui_not_enough_gold/ok_button");

  // Exactly the price is enough, and leaves nothing.
  game.set_count("gold", 8);
  tap_and_settle("button_add_slot");
  EXPECT_EQ(engine_box(), "|You have room for one more neighbour!|Ok");
  game.tap("ok_button");
  EXPECT_EQ(game.count("gold"), 0);
  EXPECT_EQ(journal().statistics.count("spent_gold buddies 8 "), 1);

  // Leaving the tab and coming back must show the new slot and still let the buy cell be reached.
  game.tap("tab_1");
  game.tap("tab_2");
  EXPECT_EQ(game.caption("free_places_text_label"), "Free places: 1/7");
  EXPECT_NO_THROW(game.reach("button_add_slot"));
}

TEST_P(neighbours, a_slot_is_said_to_be_bought_once_the_server_has_sold_it) {
  const int gold = game.count("gold");
  open_neighbours("tab_2");
  const rectangle list = game.at("friends_spinboard").screen_rect();
  // The list is dragged left by its own width before the purchase is tried.
  game.drag(list.center(), list.center() - screen_point{list.w, 0});
  settle();
  const names before = listed();
  // A refusal must leave no trace: no box, no gold spent, no entry in the statistics and the same
  // cells.
  link().refuse_next("neighbors_expand_room");
  tap_and_settle("button_add_slot");
  EXPECT_FALSE(game.shown("ui_native_message_box"));
  EXPECT_EQ(game.count("gold"), gold);
  EXPECT_EQ(journal().statistics.count("spent_gold buddies 5 "), 0);
  EXPECT_EQ(listed(), before);

  // With the answer held for a whole second, a box that appeared on the tap alone would be caught
  // here.
  link().hold("neighbors_expand_room");
  game.tap("button_add_slot");
  game.run_for(1s);
  EXPECT_FALSE(game.shown("ui_native_message_box"));
  link().release("neighbors_expand_room");
  settle();
  EXPECT_EQ(engine_box(), "|You have room for one more neighbour!|Ok");
  game.picture("ui_invite_friends_slot_bought");
  EXPECT_EQ(game.count("gold"), gold - 5);
  EXPECT_EQ(journal().statistics.count("spent_gold buddies 5 "), 1);
  game.tap("ok_button");
  EXPECT_EQ(game.caption("free_places_text_label"), "Free places: 3/6");
  EXPECT_EQ(listed(),
            (names{"Mery", "Anna Miller", "Boris Orlov", "Add friend", "Add friend", "Add friend", "+"}));
}

TEST_P(neighbours, every_badge_is_filled_when_the_profiles_come) {
  open_neighbours();
  game.tap("tab_2");
  // The cells are built before the profiles arrive, so two names are still blank while the number
  // and order of the cells are already final.
  EXPECT_EQ(listed(), (names{"Mery", "", "", "Add friend", "Add friend", "+"}));
  settle();
  EXPECT_EQ(listed(), (names{"Mery", "Anna Miller", "Boris Orlov", "Add friend", "Add friend", "+"}));
  EXPECT_EQ(std::tuple(button_titles(3), button_titles(4)), std::tuple("Add|-", "Add|-"));
  EXPECT_EQ(game.caption("buy_slot_price"), "5");
  game.picture("ui_invite_friends_list");

  // Cell 3 is the first free place, and its button leads to the suggestions.
  tap_cell(3, "visit_button");
  settle();
  EXPECT_TRUE(game.shown("invite_button"));
}

TEST_P(neighbours, look_as_they_do_in_the_friends_bar) {
  const auto shown = [](widget& photo) { return std::string(standin::node_of(photo).shown_picture()); };
  game.tap("button_friends");
  game.run_for(1s);
  std::vector<std::string> in_bar;
  for (const auto* id : {"-42", "2001", "2002"})
    in_bar.push_back(shown(game.at(concat("avatar_widget", id, "/user_photo"))));
  game.tap("friends_panel_close");
  open_neighbours("tab_2");
  game.run_for(1s);
  for (std::size_t index = 0; index < in_bar.size(); ++index) {
    EXPECT_EQ(shown(*cells().at(index)->find_child("user_photo")), in_bar[index]) << listed().at(index);
  }
  // Equal pictures in both places could still be equally wrong, so the three are also named: one
  // of each kind.
  EXPECT_EQ(in_bar, (std::vector<std::string>{"jill_1", "remote_picture", "default_avatar"}));
}

TEST_P(neighbours, are_removed_on_ok_only_and_visited) {
  open_neighbours("tab_2");
  tap_cell(1, "delete_button");
  EXPECT_EQ(engine_box(), "|Do you really want to remove Anna Miller from your neighbours?|Ok");
  // Closing the box is not consent, and Anna Miller stays a neighbour until ok_button is tapped.
  tap_and_settle("ui_native_message_box/close_button");
  EXPECT_TRUE(book().is_neighbour("2001"));

  tap_cell(1, "delete_button");
  tap_and_settle("ok_button");
  EXPECT_EQ(listed(), (names{"Mery", "Boris Orlov", "Add friend", "Add friend", "Add friend", "+"}));
  game.picture("ui_invite_friends_list_end");

  // A drag that begins on the buy cell scrolls back, and buys nothing.
  const auto from = game.reach("button_add_slot");
  game.drag(from, from + screen_point{100, 0});
  EXPECT_EQ(link().sent.count("neighbors_expand_room"), 0);

  game.tap("tab_2");
  // With Anna Miller gone, Boris Orlov has moved up to cell 1, and his farm is the one with owner
  // 2002.
  tap_cell(1, "visit_button");
  EXPECT_EQ(game.open_dialog_count(), 0);
  game.settle();
  EXPECT_EQ(game.engine().native().owner_id(), "2002");
}

TEST_P(neighbours, opening_a_list_costs_in_proportion_to_its_length) {
  accounts().current = network_id::facebook;
  add_people(30);
  const auto short_lists = allocations_in([this] { open_every_list(); });
  add_people(270);
  // The lists grow from about 30 added entries to 300. Work in proportion stays below ten times,
  // since the part that is there anyway does not grow: with the three first neighbours, 303 / 33
  // is about 9.2. Work that grew with the square would come near a hundred times.
  EXPECT_LT(allocations_in([this] { open_every_list(); }), 10 * short_lists);
}

}  // namespace
}  // namespace brek::test
