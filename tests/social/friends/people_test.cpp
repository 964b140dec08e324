/*
 * Walks through the places where other users appear and checks that they agree with each other and
 * with the people on the server. One walk collects names from the friends bar, the three neighbour
 * tabs and the invitation list, and the counts are then compared with each person's flags. The
 * walk is repeated after a request is accepted and a neighbour removed, to show that both have
 * moved and not been doubled or lost. People are matched by full name, so these names have to
 * differ.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "friends_fixture.h"
#include "standin/scene/field_mirror.h"

namespace brek::test {
namespace {

using ::testing::Contains;
using ::testing::Not;
using ::testing::UnorderedElementsAreArray;

// Where the player meets the other users.
struct places {
  std::vector<std::string> bar, neighbours, askers, suggested, invitable;
};

class people_in_the_world : public friends_fixture {
 protected:
  // Without a signed-in account the invitation list would be hidden behind the sign-in box.
  people_in_the_world() { accounts().current = network_id::facebook; }

  places look_everywhere() {
    places seen;
    seen.bar = in_bar();
    open_neighbours("tab_2");
    // The free places and the buy cell are listed along with the neighbours, and would otherwise
    // count as people.
    std::ranges::copy_if(listed(), std::back_inserter(seen.neighbours),
                         [](const auto& name) { return name != "Add friend" && name != "+"; });
    tap_and_settle("tab_1");
    seen.askers = listed();
    tap_and_settle("tab_0");
    seen.suggested = every_suggestion();
    game.tap("close_button");
    open_hub();
    game.tap("invite_facebook");
    seen.invitable = listed();
    game.tap("close_button");
    return seen;
  }

  names in_bar() {
    game.tap("button_friends");
    names shown;
    for (const auto& entry : standin::node_of(game.at("friends_panel_list")).children())
      shown.push_back(entry->find_child("name_lbl")->caption());
    game.tap("friends_panel_close");
    return shown;
  }

  // Passes each candidate, and pays for the next ones, until the first comes round again.
  names every_suggestion() {
    names shown;
    // The loop also ends when neither button is shown. A name seen before ends it as well, so two
    // candidates of the same name would cut it short.
    while (game.shown("pass_button") || game.shown("speed_up_button")) {
      if (!game.shown("pass_button")) {
        tap_and_settle("speed_up_button");
        // Paying brings a new candidate, so the buttons are looked at again before a name is read.
        continue;
      }
      const std::string candidate = game.caption("ui_invite_friend_page/name_lbl");
      if (std::ranges::find(shown, candidate) != shown.end()) break;
      shown.push_back(candidate);
      tap_and_settle("pass_button");
    }
    return shown;
  }

  // Each who plays is a neighbour, asks to be one or may be suggested, and each friend who does not play may
  // be invited: one place for each.
  void expect_one_place_each(const places& seen) {
    // Neighbours stand in the bar as well as in their list. The bar is therefore compared with the
    // list, in any order, and left out of the counts, where it would make each neighbour 2.
    EXPECT_THAT(seen.bar, UnorderedElementsAreArray(seen.neighbours));
    std::map<std::string, int> times;
    for (const auto* place : {&seen.neighbours, &seen.askers, &seen.suggested, &seen.invitable}) {
      for (const auto& name : *place) ++times[name];
    }
    for (const auto& someone : people().all()) {
      if (someone.user_id == standin::server::player_id) continue;
      const int expected = someone.is_in_game || someone.is_friend ? 1 : 0;
      // Looking up a name that was met nowhere gives 0, which is right for a person who neither
      // plays nor is a friend, and a failure for the others.
      EXPECT_EQ(times[someone.full_name], expected) << someone.full_name;
    }
  }
};
ON_BOTH_DEVICES(people_in_the_world);

TEST_P(people_in_the_world, stand_in_one_place_each_also_once_the_player_has_changed_them) {
  const places first = look_everywhere();
  expect_one_place_each(first);
  EXPECT_THAT(first.suggested, Contains("Clara Stone"));

  open_neighbours("tab_1");
  // Cell 0 is Kate Marsh, who becomes a neighbour, and cell 1 of the next tab is Anna Miller, who
  // goes back among the suggestions.
  tap_cell(0, "visit_button");
  settle();
  game.tap("btn1");
  tap_and_settle("tab_2");
  tap_cell(1, "delete_button");
  tap_and_settle("ok_button");
  game.tap("close_button");

  const places then = look_everywhere();
  expect_one_place_each(then);
  EXPECT_THAT(then.bar, Contains("Kate Marsh"));
  EXPECT_THAT(then.bar, Not(Contains("Anna Miller")));
  EXPECT_THAT(then.suggested, Contains("Anna Miller"));
}

TEST_P(people_in_the_world, each_have_a_farm_of_their_own_name) {
  std::map<std::string, std::string> owners;
  for (const auto& someone : people().all()) {
    if (!someone.is_in_game) continue;
    // A farm name already in the map is not overwritten, so known still points to its first owner
    // and the message can name both.
    const auto [known, added] = owners.emplace(someone.farm_name, someone.full_name);
    EXPECT_TRUE(added) << someone.full_name << " and " << known->second << " both have " << known->first;
  }

  std::vector<std::string> signs;
  // The ids are taken as std::string because the text before them is joined with +, which two
  // plain literals do not allow.
  for (const std::string id : {"-42", "2001", "2002"}) {
    game.tap("button_friends");
    game.tap("touch_rect" + id);
    game.settle();
    signs.push_back(game.get<standin::field_mirror>().sign_text());
    if (id == "2001") game.picture("friend_farm_sign");
    // The next round begins with the friends button, so each visit ends with the way home.
    game.tap("button_home");
    game.settle();
  }
  EXPECT_EQ(signs, (names{"Mery's Ranch", "Miller Meadows", "Birch Hollow"}));
}

}  // namespace
}  // namespace brek::test
