/*
 * Drives a game with the guidance tools that lead the player through a lesson, and checks what
 * they let the player see and touch. The fixture starts a lesson, so tests reach the fader,
 * camera, cursor, arrow, speeches and NPCs through ctx(), while game and player supply the taps
 * and let time pass. Steps that take time run as script threads, whose handles turn false at their
 * end. Gestures are recorded as paths and matched against the arcs and sweeps that the cursor was
 * told to show. The last test needs no lesson and uses plot_paths instead, to check the order in
 * which plots are visited.
 */
#include <ranges>

#include "engine/field_tools.h"
#include "field/visitors/npc_logic.h"
#include "standin/client/server_link.h"
#include "standin/guidance/cursor_node.h"
#include "standin/guidance/fader_node.h"
#include "standin/scene/camera.h"
#include "standin/windows/model_node.h"
#include "support/recording_canvas.h"
#include "tutorial/bubble_tools.h"
#include "tutorial/lesson_test.h"
#include "tutorial/lesson_trace.h"
#include "tutorial/plot_paths.h"
#include "tutorial/ui_tutorial_npc_dialog.h"

namespace brek::test {
namespace {

using ::testing::ElementsAre;

// Presses and moves go into one list in the order of arrival, so a gesture reads as one path. A
// release sets a flag and leaves its point out, which is why a plain tap gives exactly one touch.
struct touch_recorder : standin::node {
  using node::node;
  void on_press(screen_point point) override { touches.push_back(point); }
  void on_move(screen_point point) override { touches.push_back(point); }
  void on_release(screen_point) override { lifted = true; }

  screen_path touches;
  bool lifted = false;
};

class guidance : public with_lessons<device_test> {
 protected:
  guidance() { start_lesson(); }

  int fader_clicks() { return journal().quest_events.count("fader:click 1"); }

  template <class Result>
  ref<script_thread> start(task<Result> steps) {
    // The task is a parameter of the coroutine lambda and not a capture: parameters are moved into
    // the coroutine's frame, while captures would go with the temporary lambda at the end of this
    // statement. The wrapper also drops the result, so a task of another result type can run as a
    // thread.
    return ctx().threads.start_thread([](task<Result> work) -> task<> { co_await work; }(std::move(steps)));
  }
  template <class Result>
  void run(task<Result> steps) {
    // The init-capture starts the thread once, before run_until begins to look, and the condition
    // then tests that same handle.
    game.run_until([thread = start(std::move(steps))] { return !thread; }, "the steps to end", 20s);
  }

  // Where the hand is seen from the moment it stands at `from` to its touching down.
  screen_path approach(screen_point from) {
    const auto hand = game.get<standin::screen>().top_desktop().find<standin::cursor_node>("tutorial_cursor");
    screen_path seen;
    game.run_until(
        [&] {
          // A hand that is still down from an earlier touch does not end the wait, because nothing
          // has been seen yet. Hidden frames are left out of the path.
          if (!hand->visible() || hand->is_down()) return hand->is_down() && !seen.empty();
          // Recording begins at the frame in which the tip is exactly at `from`, so call this
          // right after the animation is set up, or the start may be missed and the wait times
          // out.
          if (!seen.empty() || hand->tip() == from) seen.push_back(hand->tip());
          return false;
        },
        "the hand to touch down", 5s);
    // The condition returns before it records the frame of the touch, so the point of touching
    // down is added here.
    seen.push_back(hand->tip());
    return seen;
  }

  // The touches that reach the screen while the player follows the cursor once.
  screen_path followed_gesture() {
    auto& top = game.get<standin::screen>().top_desktop();
    // The pad covers the whole desktop and takes the touches in place of the game's own widgets,
    // so the gesture has no effect on the game beneath.
    auto& pad = top.add<touch_recorder>();
    pad.set_rect(top.rect());
    pad.takes_touches = true;
    player.play_until([&] { return pad.lifted; }, "a gesture", 10s);
    pad.destroy();
    // Without this the demonstration would go on into whatever the test does next.
    ctx().cursor.stop_and_hide_cursor();
    return pad.touches;
  }
};
ON_BOTH_DEVICES(guidance);

MATCHER_P2(is_at, x, y, "") { return std::hypot(arg.x - x, arg.y - y) < 0.01; }

// Projects the point on the segment and clamps the share to its ends. From (0, 0) to (10, 0), the
// point (5, 3) has the share 50 / 100 = 0.5 and the distance 3; the point (14, 3) has 1.4, clamped
// to 1, and is 5 from the end (10, 0).
double distance_to_segment(screen_point point, screen_point from, screen_point to) {
  const screen_point span = to - from;
  // This is the squared length, which is what the dot product below has to be divided by. It is
  // zero when both ends coincide, and the distance is then the one to `from`.
  const double length = span.x * span.x + span.y * span.y;
  const double share =
      length == 0
          ? 0
          : std::clamp(((point.x - from.x) * span.x + (point.y - from.y) * span.y) / length, 0.0, 1.0);
  const screen_point nearest = from + span * share;
  return std::hypot(point.x - nearest.x, point.y - nearest.y);
}

// The touches go along the path in its order, every one of them on it, to its last point.
MATCHER_P(traces, path, "") {
  // The path needs at least two points, since a single one has no segment for a touch to lie on.
  const screen_path& touches = arg;
  if (touches.empty() ||
      std::hypot(touches.back().x - path.back().x, touches.back().y - path.back().y) > 0.01) {
    *result_listener << "does not end at the path's last point";
    return false;
  }
  // The index only grows, which is what checks the order. On the path (0, 0), (10, 0), (10, 10)
  // the touch (10, 4) is 4 from the first segment and moves on to the second; a later (5, 0) is 5
  // from that one, runs out of segments and fails.
  std::size_t segment = 0;
  for (const screen_point touch : touches) {
    // A loop and not a single step, because two successive touches can lie several short segments
    // apart on an arc.
    while (segment + 1 < path.size() && distance_to_segment(touch, path[segment], path[segment + 1]) > 0.5)
      ++segment;
    if (segment + 1 >= path.size()) {
      *result_listener << "leaves the path at (" << touch.x << ", " << touch.y << ")";
      return false;
    }
  }
  return true;
}

TEST_P(guidance, the_fader_lets_only_its_focus_be_touched) {
  const screen_point button = game.at("button_friends").screen_rect().center();
  ctx().fader.set_click_action(fader_click);
  // A handler would take the tap before the click action gets it, so it is cleared for the count
  // below.
  ctx().fader.set_on_click({});
  ctx().fader.grab_field();
  game.tap_at(button);
  EXPECT_EQ(fader_clicks(), 1);
  EXPECT_FALSE(game.find("ui_friends_panel"));

  // A dialog over the focus has to be answerable.
  game.engine().dialogs().show_add_coins_dialog();
  EXPECT_NO_THROW(game.reach("ui_add_coins"));
  ctx().unset_pause();

  // The path breaks at its second part: the call gives false and leaves an error in the log. The
  // good path that follows shows that the failure does not spoil the next focus.
  EXPECT_FALSE(ctx().fader.focus_on_widget({"ui_main", "nothing", "deeper"}, false, true));
  EXPECT_TRUE(game.take_error("not found widget /ui_main/nothing"));
  EXPECT_TRUE(ctx().fader.focus_on_widget({"ui_main", "button_friends"}, false, true));
  EXPECT_EQ(ctx().fader.get_hole_center(), button);
  game.tap("button_friends");
  EXPECT_TRUE(game.find("ui_friends_panel"));
}

// The end of a pause gives the lesson a clear field: no selected object and no tool's bubble.
TEST_P(guidance, the_end_of_a_pause_puts_the_tools_away) {
  ctx().set_pause();
  game.engine().tools().show_object_bubble(ctx().get_objects("farm_plot").front());
  game.step();
  // Stops the test here if no bubble came up, since its absence after the pause would then prove
  // nothing.
  ASSERT_TRUE(game.shown("tool_bubble"));
  ctx().unset_pause();
  game.step();
  EXPECT_FALSE(game.shown("tool_bubble"));
  EXPECT_EQ(game.engine().tools().get_selected_object(), nullptr);
}

// However the hole is opened, nothing around it is dimmed.
TEST_P(guidance, the_fader_never_dims_the_screen) {
  const auto& fader = dynamic_cast<standin::fader_node&>(game.at("tutorial_fader"));
  // The openings run in this order on one fader, so each but the first starts from the state that
  // the one before it left.
  const std::function<void()> openings[] = {
      [&] { ctx().fader.set_hole_all(); },
      [&] { ctx().fader.set_hole({10, 10, 50, 50}); },
      [&] { ctx().fader.set_hole_widget({"button_friends"}); },
      [&] { ctx().fader.focus_on_widget({"ui_main", "button_friends"}, false, true); },
      [&] { ctx().fader.reset_focus_widget(); },
      [&] { ctx().fader.activate(false); },
  };
  for (const auto& open : openings) {
    open();
    EXPECT_FALSE(fader.draws_fade());
  }
}

TEST_P(guidance, the_waits_last_while_the_camera_scrolls_and_while_a_finger_holds_a_widget) {
  auto& view = game.get<standin::camera>();
  ctx().camera.set_target({0, 0});
  // Lets the camera settle at the origin first, so that the market is a real scroll away and the
  // wait has something to wait for.
  game.run_for(2s);
  view.focus_on_object(*ctx().first_object("market"));
  const auto camera_wait = start(ctx().camera.wait_camera_animation());
  game.run_for(0.3s);
  EXPECT_TRUE(camera_wait && !view.scroll_complete());
  game.run_until([&] { return view.scroll_complete(); }, "the scroll", 10s);
  // The waiting thread may notice the end of the scroll some frames late, so it gets a little
  // time.
  game.run_for(0.2s);
  EXPECT_FALSE(camera_wait);

  // An active fader would keep the press from the button, and no widget would hold the finger.
  ctx().fader.deactivate();
  const screen_point button = game.reach("button_friends");
  game.press(button);
  // Started after the press: the wait is for a capture that already exists. It has to last the
  // half second of holding and end within one step of the release.
  const auto finger_wait = start(ctx().wait_release_capture());
  game.run_for(0.5s);
  EXPECT_TRUE(finger_wait);
  game.release(button);
  game.step();
  EXPECT_FALSE(finger_wait);
}

TEST_P(guidance, a_tap_on_the_fader_goes_to_the_handler_then_to_the_click_action) {
  ctx().fader.set_click_action(fader_click);
  ctx().fader.deactivate();
  ctx().fader.activate(false);
  // The first tap after this activation records no click; the second one at the same place does.
  game.tap_at({200, 200});
  EXPECT_EQ(fader_clicks(), 0);
  game.tap_at({200, 200});
  EXPECT_EQ(fader_clicks(), 1);

  // A handler may arm the next one.
  int handled = 0;
  // The outer handler replaces itself while it is running. The first tap arms the inner one
  // without calling it and the second calls it, so `handled` ends at 1. Both taps are used up by
  // handlers, and the count of clicks stays where it was.
  ctx().fader.set_on_click([&] { ctx().fader.set_on_click([&] { ++handled; }); });
  game.tap_at({200, 200});
  game.tap_at({200, 200});
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(fader_clicks(), 1);

  const screen_point button = game.at("button_friends").screen_rect().center();
  ctx().fader.set_click_action("bypass_hole");
  // A hole away from the button: the tap on the button is stopped. Once the hole is moved to the
  // button, the same tap gets through, and neither tap adds a fader click.
  ctx().fader.set_hole({200, 200, 10, 10});
  game.tap_at(button);
  EXPECT_FALSE(game.find("ui_friends_panel"));
  ctx().fader.set_hole_widget({"button_friends"});
  game.tap_at(button);
  EXPECT_TRUE(game.find("ui_friends_panel"));
  EXPECT_EQ(fader_clicks(), 1);
}

TEST_P(guidance, each_demonstration_touches_where_it_was_told_to) {
  const demo_cursor& hand = ctx().cursor;
  // Screen y grows upwards. The offset is 200 by 100 on a phone and twice that on a tablet, with
  // the signs of the corner, and the result is not held to the screen: the left corners of (100,
  // 100) have negative x.
  EXPECT_EQ(hand.top_right_point_of({100, 100}),
            (game.is_tablet() ? screen_point{500, 300} : screen_point{300, 200}));
  EXPECT_EQ(hand.top_left_point_of({100, 100}),
            (game.is_tablet() ? screen_point{-300, 300} : screen_point{-100, 200}));
  EXPECT_EQ(hand.bottom_left_point_of({100, 100}),
            (game.is_tablet() ? screen_point{-300, -100} : screen_point{-100, 0}));
  point_at(ctx(), {100, 120});
  // Exactly one element, so a tap has a press and no moves.
  EXPECT_THAT(followed_gesture(), ElementsAre(is_at(100, 120)));

  // A drag follows the arc from the item to the field, not only its ends.
  const screen_path arc = ctx().cursor.generate_arc_path({50, 60}, {300, 200});
  // Before it takes the item, the hand comes to it along the arc from its upper right.
  ctx().cursor.animate_tap_and_put({50, 60}, {300, 200});
  // The hand's first position is given as the start, so the recorded approach covers the whole arc
  // and not just its end.
  EXPECT_THAT(approach(hand.top_right_point_of({50, 60})),
              traces(hand.generate_arc_path(hand.top_right_point_of({50, 60}), {50, 60})));
  ctx().cursor.stop_and_hide_cursor();
  for (const auto drag : {&demo_cursor::animate_tap_and_put, &demo_cursor::animate_put}) {
    (ctx().cursor.*drag)({50, 60}, {300, 200});
    const screen_path touches = followed_gesture();
    // `traces` checks the order and the end but not the beginning: a drag that started halfway
    // along the arc would satisfy it.
    EXPECT_THAT(touches.front(), is_at(50, 60));
    EXPECT_THAT(touches, traces(arc));
  }

  // The tool comes out of its place and goes over the items in turn, or straight to a single one.
  const screen_point tool{100, 100};
  const auto cursor = ctx().cursor.get_cursor();
  // The cursor is dereferenced in the next statement.
  ASSERT_TRUE(cursor);
  const auto picture = game.engine().json_ui_manager().create_from_resource("tutorial_arrow", *cursor);
  for (const screen_path& items : {screen_path{{150, 140}, {250, 100}, {250, 180}}, screen_path{{200, 60}}}) {
    ctx().cursor.make_cursor_animation_on_items(
        {ctx().cursor.generate_arc_path(ctx().cursor.top_right_point_of(tool), tool), items, picture});
    // The expected sweep is made of straight lines from the tool through the items: (100, 100),
    // (150, 140), (250, 100), (250, 180) for the three, and (100, 100), (200, 60) for the single
    // one.
    screen_path sweep{tool};
    sweep.insert(sweep.end(), items.begin(), items.end());
    const screen_path touches = followed_gesture();
    EXPECT_THAT(touches, traces(sweep)) << items.size() << " items";
    // A touch a frame, for as long as the sweep lasts.
    const seconds sweep_time = items.size() == 1 ? 0.525s : 1.5s;
    // The quotient of the two durations is a plain number of frames. The tolerance allows for a
    // frame more or less at either end.
    EXPECT_NEAR(static_cast<double>(touches.size()), sweep_time / game_driver::frame, 1.5)
        << items.size() << " items";
  }

  const milliseconds before = game.server().now();
  ctx().cursor.animate_tap_and_hold({0, 0}, {70, 80});
  EXPECT_THAT(followed_gesture(), ElementsAre(is_at(70, 80)));
  // The hold has to last more than six seconds but end within the ten that followed_gesture waits.
  // The finger rests, so there is still one touch.
  EXPECT_GT(game.server().now() - before, 6s);
}

// From its first look on, whatever keeps the player from the widget: a window over it, its hiding, its going.
TEST_P(guidance, the_hand_shows_a_tap_on_a_widget_only_while_the_player_could_make_it) {
  constexpr auto close_button = "ui_market/close_button";
  ctx().set_pause();
  game.get<standin::engine_dialogs>().open("ui_market");
  game.tap("box_1");
  // The demonstration starts with the barn window already over the market, so the hand has to hold
  // back at once, not merely react to a later change.
  point_at(ctx(), game.at(close_button), cursor_side::bottom_left);
  expect_hand_out_of_sight();
  game.tap("ui_barn_silo_tabwidget/close_button");
  EXPECT_TRUE(touches(close_button));

  // A dialog hides itself while its message box is up.
  for (const auto* hidden : {close_button, "ui_market"}) {
    // Hiding the whole dialog leaves the button's own flag as it was, so the cursor has to take
    // the widgets above its target into account too.
    game.at(hidden).set_visible(false);
    expect_hand_out_of_sight();
    game.at(hidden).set_visible(true);
    EXPECT_TRUE(touches(close_button)) << hidden;
  }

  // Its middle moved off the screen, or out of the dialog that holds it to just below the dialog.
  widget& button = game.at(close_button);
  const rectangle placed = button.rect();
  const rectangle dialog = button.parent()->screen_rect();
  // The first middle is a full button width left of the screen's edge, which puts the whole button
  // outside. The second is six points under the dialog's lower edge, where the button can still be
  // on the screen but is out of its parent.
  for (const screen_point middle :
       {screen_point{-placed.w, dialog.center().y}, {dialog.center().x, dialog.y - 6}}) {
    // The shift is the wanted middle less the present one, both in screen coordinates. The saved
    // rectangle is put back after each round, so the second move does not build on the first.
    button.move_by(middle - button.screen_rect().center());
    expect_hand_out_of_sight();
    button.set_rect(placed);
    EXPECT_TRUE(touches(close_button)) << middle.x << ", " << middle.y;
  }

  // The button goes with its dialog, so the reference to it is not used from here on.
  game.tap(close_button);
  expect_hand_out_of_sight();
}

// A bubble that opens for an object where the hand already points comes up under the hand.
TEST_P(guidance, the_hand_stays_in_front_of_the_bubble_that_it_opens) {
  // A copy, so that the pointer given to tap_on_object stays good for the whole test.
  const field_object plot = ctx().get_objects("farm_plot").front();
  tap_on_object(ctx().engine, &plot, ctx().cursor);
  game.step();
  const screen_point inside = game.reach("tool_bubble");
  // The first opening serves to find a point inside the bubble. It is closed again so that the
  // hand can be there before the bubble is.
  hide_bubble(ctx().engine);
  point_at(ctx(), inside);
  player.watch_until_cursor_touches();
  tap_on_object(ctx().engine, &plot, ctx().cursor);
  game.step();

  auto& screen = game.get<standin::screen>();
  const auto hand = screen.top_desktop().find<standin::cursor_node>("tutorial_cursor");
  recording_canvas canvas;
  screen.paint(canvas);
  // Drawings are kept in the order of painting, so the last one that covers the tip is the one on
  // top, and the search goes from the back.
  const auto last_at_tip = std::ranges::find_if(canvas.drawings | std::views::reverse, [&](const auto& each) {
    return each.area.contains(hand->tip());
  });
  // The search over the reversed list ends at rend() when nothing covers the tip, and that must
  // not be dereferenced.
  ASSERT_NE(last_at_tip, canvas.drawings.rend());
  EXPECT_EQ(last_at_tip->glyph_or_text, screen.data().find_look("cursor_hand")->glyph);
}

TEST_P(guidance, the_arrow_bounces_over_its_target_and_hides_behind_a_speech) {
  ctx().arrow.point_to({50, 50});
  game.run_for(0.3s);
  // A new target in the middle of the first bounce: the centre has to end on the new x with
  // nothing left over from the old motion, and the lower edge has to stay between the target and
  // 30 points over it.
  ctx().arrow.point_to({200, 100});
  game.run_for(10.3s);
  const rectangle arrow = game.at("tutorial_arrow").screen_rect();
  EXPECT_NEAR(arrow.center().x, 200, 0.01);
  EXPECT_THAT(arrow.y, ::testing::AllOf(::testing::Gt(100), ::testing::Lt(130)));

  const auto speech = start(say(ctx(), {"jill", "Hello", "jill_1"}));
  game.step();
  EXPECT_FALSE(game.shown("tutorial_arrow"));
  // Nobody points the arrow again after the speech; it has to come back by itself.
  player.play_until([&] { return !speech; }, "the speech to end");
  EXPECT_TRUE(game.shown("tutorial_arrow"));
}

// A tap so soon after a text appears was meant for what lay there before.
TEST_P(guidance, a_speech_takes_taps_once_each_text_has_been_on_show_a_moment) {
  int taps = 0;
  const auto count_tap = [&taps] { ++taps; };
  // Taken before the speech opens, so the measured time cannot come out shorter than the text has
  // been on show.
  const seconds opened = game.server().now();
  ctx().speech.open_npc_dialog({"jill", "Hello", "jill_1"}, count_tap);
  game.tap("ui_tutorial_npc_dialog/window_button");
  EXPECT_FALSE(game.shown("tap_to_continue_caption"));
  // The hint marks the moment from which taps count. It has to come no sooner than half a second
  // after the opening, and the wait for it is limited to one second.
  game.run_until([&] { return game.shown("tap_to_continue_caption"); }, "the hint", 1s);
  EXPECT_GE(game.server().now() - opened, 0.5s);
  EXPECT_EQ(taps, 0);
  game.tap("ui_tutorial_npc_dialog/window_button");
  EXPECT_EQ(taps, 1);

  // This puts a new text in the same speech, and the wait starts over: the hint goes and the
  // immediate tap is dropped, although taps were being taken just before.
  ctx().speech.open_npc_dialog({"jill", "Goodbye", "jill_1"}, count_tap);
  game.tap("ui_tutorial_npc_dialog/window_button");
  EXPECT_EQ(taps, 1) << "a new text in the open speech";
  EXPECT_FALSE(game.shown("tap_to_continue_caption"));
  ctx().speech.close_npc_dialog();
}

// Opened with a portrait only, the dialog has nothing to read, so no tap counts until a text comes.
TEST_P(guidance, a_speech_without_a_text_takes_no_tap) {
  int taps = 0;
  // The dialog is made directly and not through ctx().speech, so that its parameters can leave the
  // text out.
  const auto dialog = game.engine().dialogs().create_script_dialog(module_file("ui_tutorial_npc_dialog"));
  dialog->set_parent(game.engine().windows().top_desktop());
  dialog->set_params(npc_dialog_config{.model = "jill_1", .on_close = [&taps] { ++taps; }});
  dialog->do_modal();
  // Twice the half second that a text needs, so the tap below is not dropped merely for coming too
  // soon.
  game.run_for(1s);
  game.tap("ui_tutorial_npc_dialog/window_button");
  EXPECT_EQ(taps, 0);
  EXPECT_FALSE(game.shown("tap_to_continue_caption"));

  auto& speech = dynamic_cast<ui_tutorial_npc_dialog&>(dialog->scripting_object());
  speech.set_content({.model = "jill_1", .text = "Hello", .on_close = [&taps] { ++taps; }});
  game.run_for(0.6s);
  game.tap("ui_tutorial_npc_dialog/window_button");
  EXPECT_EQ(taps, 1);
  dialog->end_dialog();
}

// A layout taller than the screen moves down by a quarter of what stands over.
TEST_P(guidance, a_speech_taller_than_the_screen_is_moved_down_by_a_quarter_of_the_overflow) {
  widget& top = game.engine().windows().top_desktop();
  const rectangle screen = top.rect();
  ctx().speech.open_npc_dialog({"jill", "Hello", "jill_1"});
  const double portrait_y = game.at("person_image").rect().y;
  // The layout is 540 by 320 points, scaled on a tablet; the dialog keeps its width.
  const double layout_h = game.at("ui_tutorial_npc_dialog").rect().w * 320 / 540;
  // Opening a speech while one is open reuses its dialog, so the first is closed and given a step
  // to leave before the screen changes.
  ctx().speech.close_npc_dialog();
  game.step();

  // The layout now stands 40 points over the screen, and a quarter of that is the 10 by which the
  // portrait is expected to be lower.
  top.set_rect({screen.x, screen.y, screen.w, layout_h - 40});
  ctx().speech.open_npc_dialog({"jill", "Hello", "jill_1"});
  EXPECT_EQ(game.at("person_image").rect().y, portrait_y - 10);
  ctx().speech.close_npc_dialog();
  top.set_rect(screen);
}

TEST_P(guidance, a_speech_shows_the_speaker_and_fits_each_new_text) {
  // Looks the portrait up afresh at each call. The `auto&` return type keeps it a reference to the
  // node; plain deduction would try to copy it.
  const auto portrait = [&]() -> auto& {
    return dynamic_cast<standin::model_node&>(game.at("person_image"));
  };
  const model_placement given{.model_zoom = 2, .model_angle = 3, .model_z = 4};
  const auto dialog = ctx().speech.open_npc_dialog({"jill", "Hi", "jill_1", given});
  EXPECT_EQ(portrait().placement, given);
  EXPECT_EQ(portrait().animation, "chatter");
  EXPECT_EQ(game.at("content_area/text").rect().h, 30);
  const rectangle small = game.at("ui_tutorial_npc_dialog/bg").rect();

  std::string long_text;
  // Two hundred characters, enough to make the text wrap and the background grow.
  for (int word = 0; word < 40; ++word) long_text += "word ";
  // With a sheriff among the NPCs, a speech by "sheriff" takes his portrait and not the "jill_1"
  // that the opener passes below.
  ctx().npcs.get_npc(standing_sheriff());
  EXPECT_EQ(ctx().speech.open_npc_dialog({"sheriff", long_text, "jill_1", given}), dialog);
  EXPECT_EQ(portrait().texture_name(), "sheriff_1");
  // The sheriff's own zoom for the device wins over the 2 in `given`.
  EXPECT_EQ(portrait().placement.model_zoom, game.is_tablet() ? 0.64 : 0.45);
  const rectangle large = game.at("ui_tutorial_npc_dialog/bg").rect();
  EXPECT_GT(large.h, small.h);
  // The background grows by the same amount up and down, so its middle stays in place.
  EXPECT_NEAR(large.center().y, small.center().y, 0.01);
}

// Each model's row for the device, over the layout's placement, which gives none; a placement that the
// opener gives in part is replaced field by field.
TEST_P(guidance, a_speech_places_each_portrait_by_its_row_for_the_device) {
  // `phone` and `tablet` hold the placement expected after merging. In the second sheriff row the
  // given zoom 2 turns into 0.45 or 0.64, the given x of 3 stays because his row has none, and z
  // is added.
  struct portrait_row {
    std::string_view model;
    model_placement given;
    model_placement phone;
    model_placement tablet;
  };
  const portrait_row rows[] = {
      {"sheriff_1", {}, {.model_zoom = 0.45, .model_z = 1.0}, {.model_zoom = 0.64, .model_z = 1.2}},
      {"sheriff_1",
       {.model_zoom = 2, .model_x = 3},
       {.model_zoom = 0.45, .model_x = 3, .model_z = 1.0},
       {.model_zoom = 0.64, .model_x = 3, .model_z = 1.2}},
      {"jill_1",
       {},
       {.model_zoom = 0.47, .model_angle = 1.25, .model_y = -0.05, .model_z = 0.85},
       {.model_angle = 1.25}},
      {"npc_hunter",
       {},
       {.model_zoom = 0.20, .model_angle = 1.07, .model_y = 0.2, .model_z = 1.3},
       {.model_zoom = 0.3, .model_angle = 1.07, .model_z = 1.5}},
      {"country_girl_1", {}, {.model_y = -0.2, .model_z = 0.85}, {}},
      {"townsman_1", {}, {}, {}},
  };
  for (const auto& [model, given, phone, tablet] : rows) {
    SCOPED_TRACE(model);
    // The speaker has no NPC behind it, so the portrait comes from the model passed here; a
    // sheriff on the farm would bring his own.
    ctx().speech.open_npc_dialog({"nobody", "Hello", std::string(model), given});
    const auto& portrait = dynamic_cast<standin::model_node&>(game.at("person_image"));
    EXPECT_EQ(portrait.texture_name(), model);
    EXPECT_EQ(portrait.placement, game.is_tablet() ? tablet : phone);
    ctx().speech.close_npc_dialog();
    game.step();
  }
}

TEST_P(guidance, a_bubble_shows_one_tail_and_goes_with_its_handle) {
  run(ctx().show_npc(standing_sheriff(), {}));
  game.run_for(0.2s);  // The pictures need the sheriff's model, which loads over a few frames.
  const auto sheriff = ctx().npcs.get_npc(standing_sheriff());
  const std::string text = "Tap the barn to repair it. It keeps all your products and materials.";
  const std::tuple<bool, bool, std::string> cases[] = {{true, true, "tr_right"},
                                                       {false, true, "tr_left"},
                                                       {true, false, "tr_bottom_left"},
                                                       {false, false, "tr_bottom_right"}};
  for (const auto& [left, side, tail] : cases) {
    SCOPED_TRACE(tail);
    // The handle lives to the end of the round and takes its bubble with it, so the next round
    // starts without one. The check after the loop sees this for the last round.
    const auto bubble = ctx().show_npc_bubble(sheriff, {text, left, side});
    game.step();
    // Looks at all four tails in each round, so a tail left over from another case is caught as
    // well as a missing one.
    for (const auto& other : cases) EXPECT_EQ(game.shown(std::get<2>(other)), std::get<2>(other) == tail);
    // The label fits the text with a margin around it.
    widget& label = game.at("ui_tutorial_npc_bubble/description_text_label");
    const screen_size size = game.engine().dialogs().calc_text_size(text, label);
    const double margin = game.is_tablet() ? 32 : 10;
    EXPECT_EQ(label.caption(), text);
    EXPECT_NEAR(label.rect().w, size.w + margin, 0.001);
    EXPECT_NEAR(label.rect().h, size.h + margin, 0.001);
    // It hangs from a point three units over the NPC's feet.
    const screen_point anchor = game.engine().scene_view().world_to_screen(
        sheriff->body->get_world_position() + world_position{0, 0, 3});
    // The lower of the two edges, as a tail at the side need not reach below the background.
    // Whichever is lower has to touch the anchor.
    const double bottom = std::min(game.at("ui_tutorial_npc_bubble/bg").screen_rect().y,
                                   game.at(concat("ui_tutorial_npc_bubble/", tail)).screen_rect().y);
    EXPECT_NEAR(bottom, anchor.y, 0.01);
    game.picture("npc_bubble_" + tail);
  }
  EXPECT_FALSE(game.find("ui_tutorial_npc_bubble"));
}

// A visitor who walks off the farm is the one taken for an NPC of its kind, so no second one appears.
TEST_P(guidance, an_npc_of_a_kind_whose_visitor_walks_out_is_that_visitor) {
  visitor_manager& npc_logic = ctx().actors.npc_logic;
  npc_logic.create_new_npc("country_girl");
  // She has to be there and active before her order is removed. The pointer is tested first
  // because there may be no visual yet.
  game.run_until(
      [&] {
        return npc_logic.npc_visual("country_girl") && npc_logic.npc_visual("country_girl")->is_active();
      },
      "the girl to park", 30s);
  npc_logic.remove_current_order("country_girl");
  game.run_until([&] { return static_cast<bool>(npc_logic.move_out_visual("country_girl")); }, "her way out");
  lesson_trace trace(game, {}, {});
  trace.look();
  // The first look reports what is already on the farm. Clearing it leaves only what appears from
  // here on.
  trace.lines.clear();
  const npc_handle girl = ctx().npcs.get_npc({"country_girl", {}});
  game.run_for(0.5s);
  trace.look();
  EXPECT_EQ(girl->body, ref<npc_base>(npc_logic.move_out_visual("country_girl")));
  EXPECT_EQ(std::ranges::count(trace.lines, std::string("show country_girl")), 0);
}

TEST_P(guidance, an_npc_is_reused_hurried_by_a_tap_and_walked_out) {
  const auto track = walk_along("tutorial_npc_track_stage_2.xml");
  const tutorial_npc_config config{.type = "sheriff", .show = {track}, .move_out = {track}};
  // Made before show_npc is called with the same record, so that the call finds him and
  // `just_created` turns false.
  const auto sheriff = ctx().npcs.get_npc(config);
  start(ctx().show_npc(config, {}));
  game.run_for(0.2s);
  EXPECT_FALSE(sheriff->just_created);
  const double before = sheriff->body->get_world_position().x;
  // He has walked for 0.2 seconds. The tap has to put him more than two units further at once,
  // which walking alone would not do so soon.
  game.tap_at({200, 200});
  EXPECT_GT(sheriff->body->get_world_position().x, before + 2);
  run(sheriff->wait_action_complete());
  EXPECT_EQ(game.get<standin::camera>().pose().target, sheriff->body->get_world_position());

  ctx().fader.grab_field();
  // A second NPC that nobody waits for, as the counterpart in the checks below.
  const auto jill = ctx().npcs.get_npc({.type = "jill", .show = {track}});
  const auto waiting = start(sheriff->wait_click(ctx().gating));
  // Gives the waiting thread a step to take effect. The permission lasts as long as the wait and
  // is gone after the tap that ends it.
  game.step();
  // Only the NPC that is waited for may be tapped.
  EXPECT_TRUE(runner().is_npc_action_allowed(&*sheriff->body->object));
  EXPECT_FALSE(runner().is_npc_action_allowed(&*jill->body->object));
  game.tap_at(sheriff->get_screen_rect().center());
  EXPECT_FALSE(waiting);
  EXPECT_FALSE(runner().is_npc_action_allowed(&*sheriff->body->object));

  ctx().npcs.remove_npc(sheriff);
  // Removal by handle starts the walk out, so the body is still there. The handle outlives the
  // body and can be asked when it has gone.
  EXPECT_TRUE(sheriff->body);
  game.run_until([&] { return !sheriff->body; }, "the sheriff to leave");
}

// Removed by its type, an NPC goes at once, without the walk that its record has for leaving.
TEST_P(guidance, an_npc_removed_by_its_type_goes_at_once) {
  game.get<standin::server_link>().hold("brek_create_npc_with_order_command");
  const auto track = walk_along("tutorial_npc_track_stage_2.xml");
  const auto sheriff = ctx().npcs.get_npc({.type = "sheriff", .show = {track}, .move_out = {track}});
  game.step();
  ctx().npcs.remove_npc("sheriff");
  EXPECT_FALSE(sheriff->body);
}

TEST_P(guidance, focusing_on_an_object_zooms_turns_and_cuts_the_hole) {
  auto& view = game.get<standin::camera>();
  // A type that the field does not have must end the steps at once, even with `wait`; otherwise
  // run would time out.
  run(ctx().camera.focus_on_object("no_such_type", {.wait = true}));
  run(ctx().camera.focus_on_object("market", {.hole = true, .wait = true, .phi = 1.0}));
  EXPECT_EQ(view.pose().phi, 1.0);
  EXPECT_NEAR(view.get_zoom(), 1.3, 0.01);
  // The rectangle depends on the view, so the two can be compared only once the camera has come to
  // rest, which `wait` provides.
  EXPECT_EQ(dynamic_cast<standin::fader_node&>(game.at("tutorial_fader")).hole(),
            view.get_screen_rect(*ctx().first_object("market")));
  // Of several, the first that the field lists.
  run(ctx().camera.focus_on_object("farm_plot", {.hole = true, .wait = true}));
  const auto plots = ctx().get_objects("farm_plot");
  // With a single plot, the choice of the first would not be tested.
  ASSERT_GT(plots.size(), 1);
  EXPECT_EQ(dynamic_cast<standin::fader_node&>(game.at("tutorial_fader")).hole(),
            view.get_screen_rect(plots.front()));

  // Without an angle the camera turns to an eighth of a half turn; the zoom goes to four fifths of its range
  // only for a move that waits and does not keep it.
  const double aimed_zoom = view.min_zoom() + (view.max_zoom() - view.min_zoom()) * 0.8;
  // Well away from the 1.3 that the move to the market ended at, so a kept zoom cannot be taken
  // for an aimed one.
  const double kept_zoom = 0.7;
  const std::tuple<scroll_options, double, double> cases[] = {
      {{.wait = true}, std::numbers::pi / 8, aimed_zoom},
      {{.wait = true, .phi = 0.5}, 0.5, aimed_zoom},
      {{.wait = true, .keep_current_zoom = true}, std::numbers::pi / 8, kept_zoom},
      {{.phi = 0.5}, 0.5, kept_zoom},
  };
  for (const auto& [options, phi, zoom] : cases) {
    // Each case starts from the same angle, zoom and target, or the result of the one before could
    // pass for its own.
    view.set_phi(0);
    view.set_zoom(kept_zoom, false);
    ctx().camera.set_target({0, 0});
    game.run_for(2s);
    run(ctx().camera.focus_on_object("cow_yard", options));
    // The case without `wait` returns while the camera may still be moving, so all of them get
    // time to finish.
    game.run_for(2s);
    EXPECT_NEAR(view.pose().phi, phi, 0.001) << options.wait << options.keep_current_zoom;
    EXPECT_NEAR(view.get_zoom(), zoom, 0.001) << options.wait << options.keep_current_zoom;
  }
}

using plot_paths = game_test;

TEST_F(plot_paths, plots_are_visited_in_a_serpentine_from_the_first) {
  std::vector<field_object> plots;
  // The tens digit is the column x and the units digit the y: 31 lies at {3, 1}. The ids are
  // shuffled so that the order of input cannot pass for sorting.
  for (const int id : {31, 11, 22, 12, 32, 21}) plots.push_back({.id = id, .position = {id / 10, id % 10}});
  const auto lines_from = [&](int first_id) {
    // Carries no position, so the starting plot has to be recognised by its id.
    const field_object first{.id = first_id};
    std::string text;
    for (const auto& line : sort_farm_plots(game.engine(), plots, &first)) {
      for (const auto& plot : line) text += concat(plot.id, " ");
      text += "| ";
    }
    return text;
  };
  EXPECT_EQ(lines_from(99), "12 11 | 22 21 | 32 31 | ");
  // A start in the middle of a column splits it: 21 opens the tour, the other columns follow in a
  // ring, and the skipped 22 comes last in a line of its own. When the start heads its column, as
  // 22 does below, the columns stay whole. An unknown id, like 99 above, changes nothing.
  EXPECT_EQ(lines_from(21), "21 | 32 31 | 12 11 | 22 | ");
  EXPECT_EQ(lines_from(22), "22 21 | 32 31 | 12 11 | ");

  screen_path expected;
  // The sorted lines all run the same way, and the path turns every second one round: 12 11, then
  // 21 22, then 32 31. The hand so moves on to a neighbouring plot and does not jump back across
  // the field.
  for (const int id : {12, 11, 21, 22, 32, 31}) {
    const scene_camera& view = game.engine().scene_view();
    // The centre of a plot is halfway between two opposite corners of its cell: for 12, the screen
    // points of {1, 2} and {2, 3}.
    expected.push_back(
        (view.field_to_screen({id / 10, id % 10}) + view.field_to_screen({id / 10 + 1, id % 10 + 1})) * 0.5);
  }
  EXPECT_EQ(calculate_plots_path(game.engine(), sort_farm_plots(game.engine(), plots)), expected);
  EXPECT_TRUE(sort_farm_plots(game.engine(), {}).empty());
}

}  // namespace
}  // namespace brek::test
