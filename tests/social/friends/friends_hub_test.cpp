#include "engine/add_friends_params.h"
#include "engine/controls.h"
#include "friends_fixture.h"
#include "standin/windows/engine_dialogs.h"

namespace brek::test {
namespace {

using friends_hub = friends_fixture;
ON_BOTH_DEVICES(friends_hub);

TEST_P(friends_hub, facebook_asks_for_a_sign_in_and_then_invites) {
  people().find("2005")->flags = 7;
  // The added person is a friend like the listed ones but has flags 12, and must be absent from
  // the three names expected below.
  auto& left_out = add_person();
  left_out.is_friend = true;
  left_out.flags = 12;
  open_hub();
  game.picture("ui_add_friends");
  game.tap("invite_facebook");
  EXPECT_FALSE(game.find("ui_add_friends_dlg"));
  EXPECT_EQ(engine_box(), "|Connect to Facebook|Ok");
  tap_and_settle("ok_button");

  // The sign-in box took the place of the dialog, so it has to be opened again before the same
  // button can lead to the list.
  open_hub();
  game.tap("invite_facebook");
  EXPECT_EQ(game.open_dialog_count(), 1);
  EXPECT_EQ(listed(), (names{"Dan Fox", "Eva Brook", "Ida Wells"}));
  game.picture("ui_invite_facebook");

  // While the answer is held, Eva Brook in cell 1 can only vanish because the list drops her
  // without waiting for it. Opening the list anew then shows that she stays out.
  link().hold("social_invite_friend");
  tap_cell(1, "visit_button");
  game.run_for(0.1s);
  EXPECT_EQ(listed(), (names{"Dan Fox", "Ida Wells"}));
  link().release("social_invite_friend");
  tap_and_settle("close_button");

  open_hub();
  game.tap("invite_facebook");
  EXPECT_EQ(listed(), (names{"Dan Fox", "Ida Wells"}));
}

TEST_P(friends_hub, the_first_known_secondary_network_signs_in_and_then_invites) {
  struct scenario {
    std::vector<network_id> offered;
    std::string label, picture, prompt;
  };
  // In the first case network 5 stands before game_center and is passed over. In the second both
  // are known, so the order decides and google_play_services wins.
  const scenario cases[] = {
      {{network_id{5}, network_id::game_center},
       "Game Center",
       "invite_game_center",
       "|Connect to Game Center|Yes|No"},
      {{network_id::google_play_services, network_id::game_center},
       "Google+",
       game.is_tablet() ? "invite_google_plus_ipad" : "invite_google_plus",
       "|Connect to Google+|Yes|No"},
  };
  for (const auto& [offered, label, picture, prompt] : cases) {
    SCOPED_TRACE(label);
    accounts().secondary_networks = offered;
    accounts().secondary_logged = false;
    open_hub();
    EXPECT_EQ(game.caption("label_gc"), label);
    EXPECT_EQ(game.texture("image_gc"), picture);
    game.tap("invite_gc");
    EXPECT_EQ(script_box(), prompt);
    tap_and_settle("btn1");

    // The dialog has outlived the sign-in, so this tap needs no new opening, and now it gives way
    // to the list instead of asking again.
    game.tap("invite_gc");
    EXPECT_FALSE(game.find("ui_add_friends_dlg"));
    tap_cell(0, "visit_button");
    tap_and_settle("close_button");
  }
  EXPECT_EQ(link().sent.count("secondary_invite_friend"), 2);
  EXPECT_EQ(link().sent.count("social_invite_friend"), 0);

  // With network 5 alone there is nothing to sign in to: the tap opens no box and the dialog stays
  // the only one.
  accounts().secondary_networks = {network_id{5}};
  open_hub();
  game.tap("invite_gc");
  EXPECT_TRUE(game.shown("ui_add_friends_dlg"));
  EXPECT_EQ(game.open_dialog_count(), 1);
}

TEST_P(friends_hub, an_account_of_another_game_offers_the_switch) {
  struct scenario {
    network_id secondary, before;
    std::string button;
    network_id after;
  };
  using enum network_id;
  // Only btn1 under game_center changes the account, and it works both ways between facebook and
  // facebook_guest. With btn2, or under google_play_services, the account stays as it was.
  const scenario cases[] = {
      {game_center, facebook, "btn1", facebook_guest},
      {game_center, facebook_guest, "btn1", facebook},
      {game_center, facebook, "btn2", facebook},
      {google_play_services, facebook, "btn1", facebook},
  };
  accounts().secondary_logged = accounts().secondary_disabled = true;
  for (const auto& each : cases) {
    // The difference of the pointers is the index of the case, which holds only while each is a
    // reference into cases and not a copy.
    SCOPED_TRACE(&each - cases);
    const auto& [secondary, before, button, after] = each;
    accounts().secondary_networks = {secondary};
    accounts().current = before;
    open_hub();
    game.tap("invite_gc");
    EXPECT_EQ(script_box(), secondary == game_center
                                ? "|This Game Center account already has a farm|Go to Game Center|Stay here"
                                : "|This Google+ account already has a farm|Go to Game Center|Stay here");
    game.picture("ui_add_friends_switch");
    tap_and_settle(button);
    EXPECT_EQ(accounts().current, after);
    // A switch closes the dialog and a refusal leaves it open, so it is closed by hand only in the
    // latter case, to let the next one start with no dialog.
    EXPECT_EQ(game.shown("ui_add_friends_dlg"), before == after);
    if (before == after) game.tap("close_button");
  }
}

TEST_P(friends_hub, an_opener_may_leave_out_sign_ins_and_costs) {
  accounts().secondary_logged = accounts().secondary_disabled = true;
  auto& dialogs = game.get<standin::engine_dialogs>();
  dialogs.open("ui_add_friends", add_friends_params{.current_network = "facebook"});
  game.tap("invite_gc");
  game.tap("btn1");
  EXPECT_EQ(game.open_dialog_count(), 0);
  EXPECT_EQ(link().sent.count("sign_in"), 0);

  // The book says 9 for both prices, so the 1 and the 5 expected below cannot have come from
  // there: they are what the dialog shows when its opener passes no costs.
  book().skip_price = book().slot_price = 9;
  dialogs.open("ui_add_friends", add_friends_params{});
  game.tap("invite_neighbors");
  EXPECT_EQ(game.caption("buckses_sum"), "1");
  EXPECT_EQ(game.find("progress").as<progress_bar>()->pos(), 28'800);
  game.tap("tab_2");
  EXPECT_EQ(game.caption("buy_slot_price"), "5");
}

TEST_P(friends_hub, neighbours_open_from_level_seven) {
  game.server().home().level = 6;
  open_neighbours();
  EXPECT_EQ(engine_box(), "|Needs level 7|Ok");
  game.tap("ok_button");
  EXPECT_EQ(game.open_dialog_count(), 0);
  // The refusal at level 6 must come before any request goes out, not after an answer.
  EXPECT_EQ(link().sent.count("neighbors_query"), 0);

  game.server().home().level = 7;
  open_neighbours();
  EXPECT_TRUE(game.shown("invite_button"));
}

}  // namespace
}  // namespace brek::test
