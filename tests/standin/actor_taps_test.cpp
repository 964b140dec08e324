#include "farm_player.h"
#include "support/field_actors.h"

namespace brek::test {
namespace {

using enum qvn_action;

// An actor put on the field by the test, tapped as a player would.
struct actor_taps : farm_player {
  actor_taps() : farm_player("grown") {
    lesson.type = "wagon";
    lesson.actions = {action_enter_house};
  }

  void make_probe(std::string_view body) {
    probe->set_name("probe");
    probe->add_model("main", body);
    probe->set_transform({28, 18});
    probe->set_click_callback([this] { ++taps; });
    game.engine().scene_objects().add_interactive_object(*probe);
    game.run_for(0.2s);
  }

  int tap() {
    tap_actor(game, "probe");
    return std::exchange(taps, 0);
  }

  tutorial_hooks* inactive_tutorial = game.get<standin::tutorial_gate>().tutorial;
  ref<brek3d_interactive_object> probe = game.engine().scene_objects().create_interactive_object();
  int taps = 0;
};
ON_BOTH_DEVICES(actor_taps);

// The engine knows the type from the model that it made the body of, as it knows the wagon's.
TEST_P(actor_taps, are_asked_for_as_the_type_whose_model_the_body_is) {
  make_probe("wagon_1");
  EXPECT_EQ(tap(), 1);
  obey(lesson);
  EXPECT_EQ(tap(), 1);
  lesson.actions = {action_pick};
  EXPECT_EQ(tap(), 0);
}

TEST_P(actor_taps, on_an_actor_of_no_type_are_refused_during_a_lesson_and_logged) {
  make_probe("cargo_boat");
  obey(*inactive_tutorial);
  EXPECT_EQ(tap(), 1);
  obey(lesson);
  EXPECT_EQ(tap(), 0);
  EXPECT_TRUE(game.take_error("refused a tap during a lesson on the actor cargo_boat"));
}

}  // namespace
}  // namespace brek::test
