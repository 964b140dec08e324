#include "core/users.h"

#include "core/person_helper.h"
#include "core/user_profiles.h"
#include "engine/windows.h"
#include "standin/client/network_accounts.h"
#include "standin/server/people.h"
#include "support/game_test.h"

namespace brek::test {
namespace {

class friend_info : public device_test {
 protected:
  // The result of find is dereferenced unchecked, so the id must belong to a person the server
  // knows.
  standin::person& person(std::string_view id) { return *game.server().get<standin::people>().find(id); }

  ui_utils ui{game.engine()};
  // helper is built on ui, so it has to stay declared after it.
  users helper{ui};
};
ON_BOTH_DEVICES(friend_info);

TEST_P(friend_info, falls_back_for_bots_empty_records_the_player_and_strangers) {
  person("2002").full_name = "";
  person("2005").is_neighbor = true;  // A neighbour who does not play is not invited.
  helper.cache_friends();
  // Caching a second time must not list anybody twice.
  helper.cache_friends();
  EXPECT_EQ(helper.friends_list(), (std::vector<std::string>{"-42", "2001", "2002", "2003"}));
  EXPECT_EQ(helper.get_friends_not_in_game(), (std::vector<std::string>{"2004", "2006"}));

  const std::pair<std::string_view, friend_display_info> cases[] = {
      {"-42", {"Mery", "1", {"jill_1"}}},
      {"2001", {"Anna Miller", "14", {"https://avatars.example/2001", false}}},
      {"2002", {"Player", "9", {"default_avatar"}}},
      {"3001", {"unknown_user", "?", {"unknown_user"}}},
      {"1001", {"Sam Rivers", "12", {"https://avatars.example/1001", false}}},
  };
  for (const auto& [id, expected] : cases) EXPECT_EQ(helper.get_friend_info(id), expected) << id;

  // The player's own entry comes from the current network account, so without one the player is
  // treated like a stranger.
  game.get<standin::network_accounts>().current = network_id::none;
  EXPECT_EQ(helper.get_friend_info("1001"), (friend_display_info{"unknown_user", "?", {"unknown_user"}}));
}

TEST_P(friend_info, profiles_are_asked_for_once_and_never_for_bots) {
  person_helper light(game.engine());
  light.cache_friends();
  EXPECT_EQ(light.get_friend_info("-42").image, "jill_1");
  // Before the profile is loaded a friend has the default picture, while a bot has its own at
  // once.
  EXPECT_EQ(light.get_friend_info("2001").image, "default_avatar");

  int finished = 0;
  for (int round = 0; round < 2; ++round) {
    request_users_by_id(game.engine(), {"-42", "2001"}, [&] { ++finished; });
    game.settle();
  }
  // The second round asks for a bot and a profile already loaded, and its callback is not called.
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(light.get_friend_info("2001").is_local);
}

TEST_P(friend_info, fills_badges) {
  helper.cache_friends();
  ui.open_message_box({.btn1_text = ""});
  const auto badge = [&](double place) {
    // The place is a fraction of the box's width, so the three badges stand side by side on either
    // device.
    widget& box = game.at("ui_message_box");
    return game.engine().json_ui_manager().create_widget(box, "pell_widget",
                                                         {box.rect().w * place, 20, 0, 0});
  };
  const auto bot = badge(0.05), newcomer = badge(0.36), buddy = badge(0.67);
  helper.set_user_info("-42", bot, true);
  helper.set_user_info("2005", newcomer, true);
  // The name contains %s to prove that it is shown as it is and not used as a format. The level 14
  // is missing from this record and is filled in from the friend's game data.
  const user_record record{.user_id = "2001", .full_name = "100%s Annabelle"};
  helper.set_buddy_info(&record, buddy, true);

  EXPECT_EQ(bot->find_child("user_photo")->texture_name(), "jill_1");
  EXPECT_FALSE(newcomer->find_child("star")->visible());
  EXPECT_EQ(buddy->find_child("name_lbl")->caption(), "100%s Annabelle");
  EXPECT_EQ(buddy->find_child("star_count")->caption(), "14");
  game.picture("user_badges");
}

}  // namespace
}  // namespace brek::test
