/*
 * Drives one NPC object through the scene interface and checks the order of its callbacks, its
 * queued tasks, its taps and a widget attached to it. The fixture creates the walker and adds it
 * to the scene, but does not start it, so that a test can set callbacks and queue tasks first.
 */
#include "support/field_actors.h"
#include "support/game_test.h"

namespace brek::test {
namespace {

class scene_objects : public game_test {
 protected:
  scene_objects() {
    npc->set_transform({20, 8});
    scene.add_interactive_object(*npc);
  }

  scene_factory& scene = game.engine().scene_objects();
  ref<brek_npc_interactive_object> npc = scene.create_npc_object("jill_1", "walker");
};

TEST_F(scene_objects, animations_wait_for_the_model_and_carry_its_placeholders) {
  std::string events;
  const auto body = npc->get_model("main");
  npc->set_loaded_callback([&] { events += "loaded "; });
  npc->set_complete_callback([&] { events += "complete"; });
  body->set_animation("done", false, [&] { events += "ended "; });
  body->append_animation("idle_1", true);
  // The queue holds only this wait. It ends with "done", which does not loop, although the looping
  // "idle_1" follows it.
  npc->add_animation_wait_task("main", npc->get_world_position());
  npc->start();

  game.step();
  EXPECT_FALSE(body->is_ready());
  EXPECT_EQ(body->get_animation_time(), 0s);
  // The time is set by hand, since the clock of the animation stands at 0 until the model is
  // ready.
  body->set_animation_time(0.3s);
  EXPECT_NEAR(npc->get_world_position_for_placeholder("main", "bubble").z, 4.1, 0.01);

  game.run_for(6s);
  EXPECT_EQ(events, "loaded ended complete");
  EXPECT_EQ(actor(game, "walker").find_model("main")->animation(), "idle_1");
}

TEST_F(scene_objects, forced_time_runs_through_work_that_a_completion_queues) {
  const auto route = scene.create_spline();
  // A refused stream leaves no point behind: the same route cannot be baked yet, and later takes
  // good points.
  EXPECT_FALSE(route->append_data_stream("<spline><point pos='1;nan;0'/></spline>"));
  EXPECT_FALSE(route->bake());
  ASSERT_TRUE(route->append_data_stream("<spline><point pos='0;0;0'/><point pos='6;0;0'/></spline>"));
  npc->set_complete_callback([&] {
    // Replaces the callback before the walk is queued, so that the end of the walk removes the
    // object instead of queueing another.
    npc->set_complete_callback([&] { scene.remove_interactive_object(*npc); });
    npc->add_spline_task(*route);
  });
  npc->add_wait_time_task(1s, {});
  npc->start();

  npc->force(2s);
  // Of the 2 s the wait takes 1 s, and the walk gets the other: 3 of its 6 units. The next 5 s
  // cover the rest.
  EXPECT_NEAR(npc->get_world_position().x, 3, 0.1);
  npc->force(5s);
  EXPECT_FALSE(npc);
}

TEST_F(scene_objects, only_what_is_shown_takes_a_tap) {
  int taps = 0;
  npc->set_click_callback([&] { ++taps; });
  game.run_for(0.2s);
  tap_actor(game, "walker");
  npc->set_model_visible("main", false);
  tap_actor(game, "walker");
  EXPECT_EQ(taps, 1);
}

TEST_F(scene_objects, an_attached_widget_stays_on_screen_and_off_the_character) {
  widget& note = game.get<standin::screen>().top_desktop().add<standin::node>();
  note.set_rect({0, 0, 200, 90});
  npc->attach_widget(note, {0, 0, 3}, true);
  // The middle of the screen, then places near the left edge and two upper corners, where a note
  // 200 wide has to give way.
  for (const screen_point at : {screen_point{284, 100}, {30, 100}, {30, 280}, {540, 280}}) {
    npc->set_transform(game.get<standin::camera>().screen_to_world(at));
    game.step();
    const rectangle rect = note.rect();
    const rectangle body = npc->get_screen_rect();
    EXPECT_TRUE(rect.x >= 0 && rect.right() <= 568.01 && rect.y >= 0 && rect.top() <= 320.01);
    // The note may be above the character or to either side, but a place below it does not count.
    EXPECT_TRUE(rect.y > body.top() - 0.01 || rect.x > body.right() - 0.01 || rect.right() < body.x + 0.01);
  }
}

}  // namespace
}  // namespace brek::test
