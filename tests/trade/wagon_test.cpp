/*
 * Follows the delivery wagon through its round: out with an order, a pause out of sight, back to
 * its station, and there a ready icon until the rewards are collected. The tests drive it through
 * taps on the board and on the wagon, and read its state both from the actor on the client and
 * from the server's order book. Refused and lost requests, a visit to a friend and direct calls to
 * the wagon's hooks are tried on the same round.
 */
#include "engine/game_state.h"
#include "standin/game_host.h"
#include "support/allocations.h"
#include "trade/orders/wagon_logic.h"
#include "trade/orders_fixture.h"

namespace brek::test {
namespace {

class delivery_wagon : public orders_fixture<device_test> {
 protected:
  wagon_actor& wagon() {
    // The layer is handed to a callback, so the hooks are carried out through a pointer. The cast
    // to a reference throws if they belong to another type, which ends the test there.
    wagon_hooks* hooks = nullptr;
    game.get<standin::game_host>().call([&](game_layer& layer) { hooks = &layer.wagon(); });
    return dynamic_cast<wagon_actor&>(*hooks);
  }

  // The wagon's object has to exist here, for the result of is_created() is dereferenced
  // unchecked; after reset_wagon() it is empty.
  bool icon_shown() { return wagon().is_created()->is_model_visible("click_fx"); }

  // Returns with the rewards still uncollected and the wagon back at its station.
  void deliver() {
    place(0, {{"milk", 5}});
    open_and_select(0);
    game.tap("send_btn");
    game.run_until([this] { return icon_shown(); }, "the ready icon");
  }
};
ON_BOTH_DEVICES(delivery_wagon);

TEST_P(delivery_wagon, drives_off_with_an_order_and_hands_its_rewards_over_once) {
  EXPECT_TRUE(wagon().is_wagon_running_in());
  place(0, {{"milk", 5}});
  open_and_select(0);
  game.tap("send_btn");
  EXPECT_FALSE(wagon().is_wagon_running_in());
  game.run_for(1s);
  // A tap on a wagon that is leaving must open nothing, neither the board nor a message.
  tap_actor(game, "wagon_1");
  EXPECT_EQ(game.open_dialog_count(), 0);
  game.picture("wagon_leaving");

  // With the second run above, this is about 5.3 s after the order was sent, and the wagon is
  // still out. It turns back within the next 0.3 s.
  game.run_for(4.3s);
  EXPECT_FALSE(wagon().is_wagon_running_in());
  game.run_for(0.3s);
  EXPECT_TRUE(wagon().is_wagon_running_in());
  wait_for_wagon();
  EXPECT_FALSE(icon_shown());
  game.run_until([this] { return icon_shown(); }, "the ready icon");
  game.run_for(0.5s);
  game.engine().scene_view().set_scroll_pos(*wagon().get_camera_position());
  game.picture("wagon_ready");

  // The first tap takes the rewards and the icon away; the second finds nothing to collect and
  // opens the board.
  tap_actor(game, "wagon_1");
  EXPECT_FALSE(icon_shown());
  tap_actor(game, "wagon_1");
  EXPECT_TRUE(game.shown("ui_orders"));
  game.settle();
  EXPECT_EQ(std::tuple(game.count("milk"), game.count("coins"), game.count("exp")),
            std::tuple(10, 5075, 2412));
  // The wagon has been tapped three times by now, yet the event is counted once.
  EXPECT_EQ(events("wagon:clicked"), 1);
}

// Each leg of its round, with the animation of its body and of its ready icon, where it stands and what it
// sounds.
TEST_P(delivery_wagon, plays_each_leg_of_its_round_at_its_station) {
  standin::scene_object& cart = actor(game, "wagon_1");
  // Puts the state into one string, such as "idle ready_in at 35,30,0", so that a failure shows
  // all of it at once. A hidden icon is written as "-", whatever animation its model holds.
  const auto leg = [&] {
    const standin::animated_model& icon = *cart.find_model("click_fx");
    const world_position at = cart.get_world_position();
    const bool at_station = std::tuple(at.x, at.y, at.z) == std::tuple(35, 30, 0);
    return concat(cart.find_model("main")->animation(), " ", icon_shown() ? icon.animation() : "-",
                  at_station ? " at 35,30,0" : " elsewhere");
  };
  EXPECT_EQ(leg(), "run_back - at 35,30,0");
  wait_for_wagon();
  EXPECT_EQ(leg(), "idle - at 35,30,0");
  EXPECT_TRUE(cart.find_model("main")->is_playing());

  place(0, {{"milk", 5}});
  open_and_select(0);
  auto& sounds = journal().sounds;
  // The wagon's first arrival has already sounded a stop, so the counts below start afresh with
  // this round.
  sounds.clear();
  game.tap("send_btn");
  EXPECT_EQ(leg(), "run_out - at 35,30,0");
  EXPECT_EQ(sounds.count("carriage_start"), 1);
  game.run_until([&] { return !cart.find_model("main")->is_playing(); }, "the end of the drive out");
  const seconds paused_from = game.server().now();
  game.run_until([this] { return wagon().is_wagon_running_in(); }, "the drive back");
  // The wagon rests for 1.5 s between the end of its drive out and the start of its way back.
  EXPECT_NEAR((game.server().now() - paused_from) / 1s, 1.5, 0.021);
  EXPECT_EQ(leg(), "run_back - at 35,30,0");
  EXPECT_EQ(sounds.count("carriage_stop"), 0);

  game.run_until([this] { return icon_shown(); }, "the ready icon");
  // The icon comes in with ready_in and has changed to ready half a second later; that animation
  // is still playing after five more seconds.
  EXPECT_EQ(leg(), "idle ready_in at 35,30,0");
  EXPECT_EQ(sounds.count("carriage_stop"), 1);
  const world_position raised = cart.find_model("click_fx")->translation;
  EXPECT_EQ(std::tuple(raised.x, raised.y, raised.z), std::tuple(0, 0, 1));
  game.run_for(0.5s);
  EXPECT_EQ(leg(), "idle ready at 35,30,0");
  game.run_for(5s);
  EXPECT_TRUE(cart.find_model("click_fx")->is_playing());
}

// Once the wagon has arrived, only the engine's forced hide, a placing with nothing ready or a departure take
// the icon away.
TEST_P(delivery_wagon, a_ready_icon_stays_until_the_engine_or_a_departure_takes_it_away) {
  // Collecting straight from the book leaves nothing ready while the icon is up, and an ordinary
  // update must still not hide it. Then hide() has to. The wagon is brought back to its station at
  // the end, because the next call sends it out again.
  const auto hidden_by = [&](const std::function<void()>& hide) {
    deliver();
    ASSERT_TRUE(book().collect());
    game.step();
    wagon().update_ready_icon();
    EXPECT_TRUE(icon_shown());
    hide();
    EXPECT_FALSE(icon_shown());
    if (!wagon().is_wagon_on_station()) wait_for_wagon();
  };
  hidden_by([&] { wagon().force_hide_ready_icon(); });
  hidden_by([&] { wagon().show_wagon(); });
  hidden_by([&] { wagon().run_wagon_out(); });
}

TEST_P(delivery_wagon, keeps_its_rewards_through_a_refusal_a_visit_and_other_lessons) {
  deliver();
  // The refused collection must leave the icon up and the rewards where they were.
  link().refuse_next("collect_order");
  tap_actor(game, "wagon_1");
  game.settle();
  EXPECT_TRUE(icon_shown());

  game.engine().native().visit_friend("2001");
  game.settle();
  EXPECT_FALSE(find_actor(game, "wagon_1"));
  game.tap_object("orders_board");
  EXPECT_EQ(game.open_dialog_count(), 0);
  game.engine().native().back_home();
  game.settle();
  EXPECT_TRUE(wagon().is_wagon_on_station() && icon_shown());

  // With quest 10017 active a tap on the wagon leaves the order delivered but uncollected; once
  // 10047 is active, the same tap empties the wagon.
  activate_quest(10017);
  tap_actor(game, "wagon_1");
  game.settle();
  EXPECT_TRUE(book().is_delivered());
  activate_quest(10047);
  tap_actor(game, "wagon_1");
  game.settle();
  EXPECT_FALSE(book().is_wagon_loaded());
}

// The server never saw either request, so the order is the player's to send, and then to collect, again.
TEST_P(delivery_wagon, a_send_or_a_collection_lost_on_the_way_can_be_made_again) {
  place(0, {{"milk", 5}});
  link().hold("start_order");
  open_and_select(0);
  game.tap("send_btn");
  link().disconnect();
  // The hold is lifted after the connection has dropped, so the first request stays lost while the
  // second send can pass.
  link().release("start_order");
  // The wagon makes its round even though the order was lost, and comes back without rewards.
  wait_for_wagon();
  open_and_select(0);
  EXPECT_FALSE(game.at("send_btn").disabled());
  game.tap("send_btn");
  game.run_until([this] { return icon_shown(); }, "the ready icon");

  link().hold("collect_order");
  tap_actor(game, "wagon_1");
  link().disconnect();
  link().release("collect_order");
  game.run_until([this] { return icon_shown(); }, "the ready icon again");
  tap_actor(game, "wagon_1");
  game.settle();
  // These are the totals of a round without trouble, so the lost requests have neither charged the
  // milk nor paid the reward twice.
  EXPECT_EQ(std::tuple(game.count("milk"), game.count("coins"), game.count("exp")),
            std::tuple(10, 5075, 2412));
}

TEST_P(delivery_wagon, a_lesson_can_hurry_it_and_an_idle_frame_allocates_nothing) {
  game.run_for(0.2s);
  // The wagon is set to three quarters of its way, and what is left takes no more than 1.1 s.
  wagon().wagon_force(0.75);
  EXPECT_DOUBLE_EQ(*wagon().get_animation_progress(), 0.75);
  game.run_for(1.1s);
  EXPECT_TRUE(wagon().is_wagon_on_station());

  // Looked up beforehand, so that the count covers process() alone.
  wagon_actor& idle = wagon();
  EXPECT_EQ(allocations_in([&] { idle.process(); }), 0U);

  wagon().reset_wagon();
  // After a reset there is no wagon to hurry: the call must pass without effect, and the accessors
  // below stay empty.
  wagon().wagon_force(0.5);
  EXPECT_FALSE(wagon().get_animation_progress() || wagon().get_camera_position() || wagon().is_created());
}

}  // namespace
}  // namespace brek::test
