/*
 * Runs visitors through a simulated game: they walk in, park with an order, get an answer and walk
 * out. The tests steer this from two sides, through desk, which holds the orders and the time of
 * the next visit, and through link(), which counts, refuses or holds commands. Game time then has
 * to pass before a result shows, so each expectation follows a step, a settle or a timed run.
 */
#include <set>

#include "engine/game_state.h"
#include "field/visitors/npc_configs.h"
#include "standin/client/network_accounts.h"
#include "standin/windows/engine_dialogs.h"
#include "visitor_test.h"

namespace brek::test {
namespace {

const std::string create_command = "brek_create_npc_with_order_command";
const std::string deal_command = "brek_to_deal_with_npc_command";

class visitors : public with_visitors<game_test> {
 protected:
  // Makes the next visit due at the server's present time, so that a test need not sit through the
  // wait. The game still has to run before anybody appears.
  void let_them_come() { desk.next_visit = game.server().now(); }
};

TEST_F(visitors, two_come_by_themselves_and_are_back_after_a_restart) {
  let_them_come();
  game.run_until([&] { return desk.orders.size() == 1; }, "the first visitor");
  let_them_come();
  game.run_for(1s);
  EXPECT_EQ(link().sent.count(create_command), 1);  // Not while the first one walks in.
  game.run_for(100s);
  ASSERT_EQ(desk.orders.size(), 2U);

  // With these three the desk holds more orders than visitors may stand on the field: after the
  // restart just two are parked. They come from the stored orders, so no create command is sent.
  desk.orders["country_girl"] = desk.orders["sheriff"] = desk.orders["jill"] = {{"milk", -1}, {"coins", 1}};
  game.restart();
  game.step();
  EXPECT_EQ(on_field("country_girl"), 1);
  game.run_for(40s);
  EXPECT_EQ(std::ranges::count_if(npc_configs::supported_npc, [&](auto kind) { return is_parked(kind); }), 2);
  EXPECT_EQ(link().sent.count(create_command), 0);
}

TEST_F(visitors, nobody_comes_before_the_lesson_or_for_a_minute_after_a_refusal) {
  auto& quests = game.server().get<standin::quest_book>();
  game.get<standin::engine_dialogs>().intro_movie_playing = true;
  quests.activate(10017);
  let_them_come();
  game.run_for(1s);
  EXPECT_EQ(link().sent.count(create_command), 0);

  link().refuse_next(create_command);
  quests.complete(10017);
  game.run_for(59s);
  // The one command is the refused attempt. The order has to appear within the next two seconds,
  // which places the retry between 59 and 61 seconds after the quest is completed.
  EXPECT_EQ(link().sent.count(create_command), 1);
  game.run_for(2s);
  EXPECT_EQ(desk.orders.size(), 1U);
}

TEST_F(visitors, a_parked_one_stands_with_its_bubble_and_strolls_without) {
  bring("jill");
  auto& jill = actor(game, "jill");
  const world_position place = jill.get_world_position();
  const std::set<std::string_view> standing = {"idle_1", "idle_2", "idle_3", "idle_4"};
  for (int round = 0; round < 4; ++round) {
    game.run_for(5s);
    EXPECT_TRUE(jill.is_model_visible("bubble"));
    EXPECT_TRUE(standing.contains(jill.find_model("main")->animation()));
    game.run_until([&] { return jill.get_world_position() != place; }, "she strolls", 5.1s);
    EXPECT_FALSE(jill.is_model_visible("bubble"));
    EXPECT_EQ(jill.find_model("main")->animation(), "move");
    // Her three strolls from the place: up to the left, up to the right, and down.
    int stroll = 1;
    game.run_until(
        [&] {
          const world_position at = jill.get_world_position();
          // Down is tested first and overrides the rest, while a move to the right counts just as
          // long as nothing else was seen. Stroll 1 is what remains when she went neither right
          // nor down.
          if (at.y < place.y - 0.1) stroll = 3;
          if (stroll == 1 && at.x > place.x + 0.1) stroll = 2;
          return jill.is_model_visible("bubble");
        },
        "she stands");
    // Rounds 0 to 3 expect strolls 1, 2, 3 and 1, so the fourth round shows that the cycle starts
    // again.
    EXPECT_EQ(stroll, round % 3 + 1) << round;
    EXPECT_EQ(jill.get_world_position(), place);
  }
}

TEST_F(visitors, after_failed_deals_every_one_who_was_sent_away_leaves) {
  bring("jill");
  for (int attempt = 0; attempt < 2; ++attempt) {
    link().refuse_next(deal_command);
    answer("jill", "btn1");
    game.settle();
    // Whoever was sent away is still walking when the successor appears, so the count is 2 after
    // the first refusal and 3 after the second.
    EXPECT_EQ(on_field("jill"), 2 + attempt);
    wait_until_parked("jill");
  }
  game.run_for(20s);
  EXPECT_EQ(on_field("jill"), 1);
  EXPECT_EQ(game.count("milk"), 15);
  EXPECT_EQ(journal().quest_events.count(":npc_order_complete 1"), 0);
}

TEST_F(visitors, the_server_refuses_a_deal_when_the_goods_are_gone) {
  bring("jill");
  answer("jill", "btn1");
  // The milk has to vanish after the answer and before the game settles. Taken away earlier, it
  // would already be missing when the player answers.
  game.set_count("milk", 1);
  game.settle();
  EXPECT_EQ(game.count("coins"), 5000);
  EXPECT_TRUE(desk.orders.contains("jill"));
}

TEST_F(visitors, they_stay_behind_on_a_visit_and_a_late_deal_still_counts) {
  bring("jill");
  bring("sheriff");
  // Holding the answer keeps the deal open until the friend's farm has loaded, so that it arrives
  // while jill is off the field.
  link().hold(deal_command);
  answer("jill", "btn1");
  game.engine().native().visit_friend("2001");
  game.run_until([&] { return !game.engine().native().loader_active(); }, "the visit");
  link().release(deal_command);
  game.settle();
  EXPECT_EQ(on_field("jill") + on_field("sheriff"), 0);
  EXPECT_EQ(journal().quest_events.count(":npc_order_complete 1"), 1);

  game.engine().native().back_home();
  // The sheriff's order is still open, so he is back, while jill's late deal has closed hers.
  wait_until_parked("sheriff");
  EXPECT_EQ(on_field("jill"), 0);
}

TEST_F(visitors, another_network_removes_those_who_walk_out) {
  bring("jill");
  answer("jill", "btn2");
  game.settle();
  game.get<standin::network_accounts>().current = network_id::facebook;
  game.step();
  EXPECT_EQ(on_field("jill"), 0);
}

}  // namespace
}  // namespace brek::test
