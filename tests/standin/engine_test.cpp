/*
 * Drives the engine through drags, visits, message boxes and server answers, and checks what each
 * leads to. Answers and loading take game time, so the tests step, run or settle the game before
 * they look at results.
 */
#include "engine/game_state.h"
#include "standin/scene/camera.h"
#include "standin/windows/engine_dialogs.h"
#include "support/game_test.h"

namespace brek::test {
namespace {

using engine = device_test;
ON_BOTH_DEVICES(engine);

TEST_P(engine, dragging_takes_the_ground_along_unless_a_modal_dialog_is_up) {
  const auto& view = game.get<standin::camera>();
  const screen_point from = game.at("desktop").rect().center();
  // The same spot of ground is followed all through: its place on the screen tells how far the
  // camera has moved.
  const world_position ground = view.screen_to_world(from);
  game.drag(from, from + screen_point{60, 40});
  EXPECT_NEAR(view.world_to_screen(ground).x, from.x + 60, 0.01);
  EXPECT_NEAR(view.world_to_screen(ground).y, from.y + 40, 0.01);
  game.picture("farm");

  game.engine().dialogs().show_add_coins_dialog();
  // Even hidden, the dialog counts as up. The ground therefore stays at 60 from its start and does
  // not go on to 120.
  game.at("ui_add_coins").set_visible(false);
  game.drag(from, from + screen_point{60, 40});
  EXPECT_NEAR(view.world_to_screen(ground).x, from.x + 60, 0.01);
}

TEST_P(engine, a_visit_changes_the_owner_once_loaded_and_the_home_button_leads_back) {
  auto& native = game.engine().native();
  native.visit_friend("2001");
  // One step is enough to show the loader but not to change the owner.
  game.step();
  EXPECT_TRUE(native.is_user_xml() && game.shown("background_loader"));
  game.picture("loader");
  game.settle();
  EXPECT_EQ(native.owner_id(), "2001");

  game.tap("button_home");
  game.settle();
  EXPECT_TRUE(native.is_user_xml());
  EXPECT_FALSE(game.shown("button_home") || game.shown("background_loader"));
}

TEST_P(engine, the_plain_box_runs_exactly_one_callback) {
  std::string ran;
  const auto open = [&] {
    game.engine().dialogs().show_message_box(
        {"Title", "Text", "Ok", [&] { ran += "ok "; }, [&] { ran += "close "; }});
  };
  open();
  game.picture("engine_box");
  game.tap("ok_button");
  open();
  game.tap("close_button");
  open();
  // Closing from outside counts as a close, so the third box adds the second "close ".
  game.engine().windows().close_all_modals();
  EXPECT_EQ(ran, "ok close close ");
}

TEST_P(engine, answers_come_later_and_can_be_held_refused_or_lost) {
  std::string heard;
  const auto ask = [&](const std::string& name) {
    // The name is copied into the callback, which runs after ask has returned.
    link().send(name, [] { return true; }, {[&heard, name] { heard += name; }, [&heard] { heard += "!"; }});
  };
  link().hold("a");
  link().refuse_next("b");
  for (const auto* name : {"a", "b", "b"}) ask(name);
  EXPECT_EQ(heard, "");
  game.run_for(1s);
  link().release("a");
  game.settle();
  ask("c");
  game.restart();
  // The first "b" is refused and gives "!", the second gives "b", and "a" follows once released.
  // "c" was still unanswered at the restart and is never heard.
  EXPECT_EQ(heard, "!ba");
}

}  // namespace
}  // namespace brek::test
