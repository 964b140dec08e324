#include "farm_player.h"
#include "support/field_actors.h"

namespace brek::test {
namespace {

using enum qvn_action;

// An actor whose body is a model that no type of the bundle has.
struct actor_taps : farm_player {
  actor_taps() : farm_player("grown") {
    probe->set_name("probe");
    probe->add_model("main", "cargo_boat");
    probe->set_transform({28, 18});
    game.engine().scene_objects().add_interactive_object(*probe);
    game.run_for(0.2s);
    lesson.type = "wagon";
    lesson.actions = {action_enter_house};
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

TEST_P(actor_taps, are_asked_for_as_the_type_that_the_actor_names) {
  probe->set_click_callback("wagon", [this] { ++taps; });
  EXPECT_EQ(tap(), 1);
  obey(lesson);
  EXPECT_EQ(tap(), 1);
  lesson.actions = {action_pick};
  EXPECT_EQ(tap(), 0);
}

TEST_P(actor_taps, on_an_actor_without_a_type_are_refused_during_a_lesson_and_logged) {
  for (const std::string_view type : {"", "no_such_type"}) {
    SCOPED_TRACE(type);
    probe->set_click_callback(type, [this] { ++taps; });
    obey(*inactive_tutorial);
    EXPECT_EQ(tap(), 1);
    obey(lesson);
    EXPECT_EQ(tap(), 0);
    EXPECT_TRUE(game.take_error("refused a tap during a lesson on the actor cargo_boat"));
  }
}

}  // namespace
}  // namespace brek::test
