/*
 * Leads the player to a friend's farm and back in two lessons. In the first, Jill walks in, talks
 * to the player, and the friends panel is opened with just one entry pointed out; in the second,
 * the player looks into her market and taps the way home. The second lesson travels by itself when
 * the player isn't on her farm yet, so it doesn't rely on what was picked in the panel.
 * Permissions, the HUD lock and hidden visitors are held by local objects, whose lifetimes set the
 * span in which each applies.
 */
#include "tutorial/lessons/friend_lessons.h"

#include "core/widget_part.h"
#include "engine/devlog.h"
#include "engine/dialogs.h"
#include "engine/game_state.h"
#include "engine/hud.h"
#include "engine/scene_view.h"
#include "engine/windows.h"
#include "field/visitors/npc_logic.h"
#include "tutorial/lessons/hidden_visitors.h"
#include "tutorial/steps.h"

namespace brek {
namespace {

// The owner id that travel_to_friend compares with. The panel tags "touch_rect-42" and
// "avatar_widget-42" end in the same text, so they must change along with it.
constexpr auto tutorial_friend = "-42";
// Both the name of the visiting lesson and the start of its error message.
constexpr auto visit_prefix = "tutorial_stage_visit_jill_market";
// For states that are polled rather than announced: the panel's entries and the change of farm.
constexpr seconds poll_interval = 0.1s;

tutorial_npc_config walker(std::string type, std::string route_file) {
  return {std::move(type), {{spline_spec{std::move(route_file)}, false, {"move", true}}}};
}

tutorial_npc_config walking_jill() { return walker("jill", "jill_track_npc_53.xml"); }

npc_speech_params jill_says(std::string text) { return {"jill", std::move(text), "jill_1"}; }

// Searches afresh at each call, so a loop can use it to notice that a widget has gone.
ref<widget> on_desktop(tutorial& ctx, std::string_view tag) {
  return ctx.engine.windows().desktop().find_child(tag);
}

task<> wait_loader(tutorial& ctx) {
  while (ctx.engine.native().loader_active()) co_await next_frame("the loader");
}

// Jill must have arrived before this is called, since the cursor's point is taken once from her
// place on the screen.
task<> wait_tap_on_jill(tutorial& ctx, const lesson_texts& texts, npc_handle sheriff, npc_handle jill) {
  const auto bubble = ctx.show_npc_bubble(sheriff, {.text = texts["*sheriff_message"], .left = true});
  point_at(ctx, jill->get_screen_rect().center());
  ctx.fader.grab_field();
  const auto allowed = allow(ctx, "jill", qvn_action::action_click);
  // With both the handler and the action cleared, a tap beside Jill doesn't carry the lesson on;
  // the wait below is for a tap on her.
  ctx.fader.set_on_click({});
  ctx.fader.set_click_action({});
  co_await jill->wait_click(ctx.gating);
  ctx.fader.reset_focus_widget();
  ctx.cursor.stop_and_hide_cursor();
}

// The cursor goes to the entry, which takes the tap, while the portrait's mask merely blinks. A
// missing mask, blocker or button is passed over.
void point_at_friend(tutorial& ctx, const widget& panel, widget& entry, const widget& portrait) {
  if (const auto mask = portrait.find_child("ui_button_mery_blink_mask"))
    ctx.engine.dialogs().button_blinking(*mask, true);
  point_at(ctx, entry);
  if (const auto blocker = on_desktop(ctx, "block_touch_button")) blocker->set_visible(false);
  // These would lead away from the entry that the lesson is about, so they are switched off.
  for (const auto* tag : {"add_friends_button", "facebook_btn"}) {
    if (const auto button = panel.find_child(tag)) button->set_active(false);
  }
  ctx.fader.grab_field();
  ctx.fader.focus_on_widget({"ui_friends_panel", "background_blur"}, false, true);
}

// Returns when the panel has closed, whoever was picked in it.
task<> lead_through_friends_panel(tutorial& ctx) {
  // Without the button the lack is logged and the wait for the panel still follows.
  const auto button = on_desktop(ctx, "button_friends");
  if (button) {
    point_at(ctx, *button);
    ctx.engine.hud().set_friends_button_blinking(true);
  } else {
    ctx.engine.devlog().error("friends button not found!!");
  }
  ctx.fader.focus_on_widget({"ui_main", "button_friends"}, true, true);
  const auto panel = co_await widget_appears(ctx, "ui_friends_panel");

  ctx.cursor.stop_and_hide_cursor();
  ctx.engine.hud().set_friends_button_blinking(false);
  if (button) button->set_visible(false);
  // Brings the button back on each way out, the early return included. The ref is tested again, as
  // the button may have gone in the meantime.
  const scoped show_button([button] {
    if (button) button->set_visible(true);
  });
  constexpr auto entry = "touch_rect-42";
  constexpr auto portrait = "avatar_widget-42";
  // The panel can be there before its list is filled, and part() below needs both widgets. The
  // loop also ends when the panel is closed, which the next check sorts out.
  while (panel && !(panel->find_child(entry) && panel->find_child(portrait)))
    co_await wait_for(poll_interval, "Mery's entry");
  if (!panel) co_return;

  point_at_friend(ctx, *panel, part(*panel, entry), part(*panel, portrait));
  // Lives to the end of the function, so the entry can be tapped for as long as the panel is open.
  const auto allowed = allow(ctx, entry, qvn_action::action_click);
  co_await widget_disappears(ctx, "ui_friends_panel");
  ctx.cursor.stop_and_hide_cursor();
}

// A visitor goes back to its stroll; any other sheriff leaves the field.
void dismiss_sheriff(tutorial& ctx, const npc_handle& sheriff) {
  // Comparing the bodies tells a visitor who plays the sheriff from a sheriff made for the lesson
  // while a visitor of that kind is also about.
  const auto visitor = ctx.actors.npc_logic.npc_visual("sheriff");
  if (visitor && ref<npc_base>(visitor) == sheriff->body) return visitor->start_idle_iteration();
  ctx.npcs.remove_npc(sheriff);
}

task<> meet_jill(tutorial& ctx, const lesson_texts& texts) {
  // Only the own farm has a friends button.
  if (!ctx.engine.native().is_user_xml()) ctx.engine.native().back_home();
  co_await wait_loader(ctx);

  // A visitor gives up his stroll for the lesson's track. Nothing else may ask for the sheriff first, or a
  // new one would no longer count as just made, and walk in unhurried.
  if (const auto visitor = ctx.actors.npc_logic.npc_visual("sheriff"); visitor && visitor->object) {
    visitor->object->show_bubble(false);
    visitor->object->reset();
  }
  constexpr auto sheriff_track = "sheriff_track_npc_53.xml";
  const auto walking =
      co_await ctx.show_npc(walker("sheriff", sheriff_track), {.nofocus = true, .background_mode = true});
  const auto jill = ctx.npcs.create_npc(walking_jill());
  jill->do_action(npc_action::show);
  co_await fly(ctx, "camera_stage_53");
  // Both walks must be over before the scene begins, because the cursor is aimed at where Jill
  // stands. She idles while the sheriff finishes his walk.
  co_await jill->wait_action_complete();
  jill->do_action(npc_action::idle);
  co_await walking->wait_action_complete();

  take_screen(ctx, true);
  // Not const, because it has to end before the friends button is needed.
  auto hud_lock = lock_hud(ctx);
  // The sheriff's handle is passed so that he stays visible when a visitor plays him.
  auto hidden = hide_all_npc(ctx, *walking);
  // From here on he stands at the end of his track, wherever his walk was left.
  const auto sheriff = ctx.npcs.get_npc({.type = "sheriff", .show = {stand_at_end_of(sheriff_track)}});
  sheriff->do_action(npc_action::show);
  sheriff->do_action(npc_action::idle);
  co_await wait_tap_on_jill(ctx, texts, sheriff, jill);
  co_await say(ctx, jill_says(texts["*girl_greeting"]));
  co_await say(ctx, {"sheriff", texts["*dialog"], "sheriff_1"});
  // The next step asks for a tap on a HUD button.
  hud_lock.end();

  auto bubble = ctx.show_npc_bubble(sheriff, {.text = texts["*sheriff_message2"], .left = true});
  co_await lead_through_friends_panel(ctx);
  bubble.destroy();
  dismiss_sheriff(ctx, sheriff);
  jill->destroy();
  // Comes after the sheriff has been dismissed and Jill destroyed, so the hidden visitors don't
  // reappear beside the lesson's own figures.
  hidden.end();
}

task<> travel_to_friend(tutorial& ctx) {
  game_state& state = ctx.engine.native();
  // When the panel or an earlier run has already brought the player here, no second journey is
  // started.
  if (state.owner_id() != tutorial_friend) {
    // Stays off during the change of farm; visit_jill switches it on again before its camera
    // flight.
    ctx.engine.scene_view().set_smooth(false);
    state.visit_friend(tutorial_friend);
    // Both conditions must be met: the owner has changed, and the loading widget has left the
    // desktop.
    while (state.owner_id() != tutorial_friend || on_desktop(ctx, "background_loader"))
      co_await wait_for(poll_interval, "Mery's farm");
  }
  co_await wait_loader(ctx);
}

// Takes the bubble over by value, so it can destroy it once the market opens. The rectangle is a
// snapshot, so the camera must be at rest when it is taken.
task<> lead_through_market(tutorial& ctx, npc_bubble bubble, rectangle market) {
  // For a market at {100, 50} of 240 by 160, x is 100 + 240 / 2.4 = 200. The arrow then points to
  // y = 50 + 139.2 = 189.2, and the cursor to y = 50 + 100 = 150.
  const double x = market.x + market.w / 2.4;
  ctx.arrow.point_to({x, market.y + market.h * 0.87});
  point_at(ctx, {x, market.y + market.h / 1.6});
  ctx.fader.grab_field();
  const auto may_enter = allow(ctx, "market", qvn_action::action_enter_house);
  const auto dialog = co_await widget_appears(ctx, "ui_market");
  ctx.arrow.destroy();
  bubble.destroy();

  widget& close_button = part(*dialog, "close_button");
  // Lifts the button above its siblings in the dialog, since it is the one the player is to tap
  // next.
  close_button.raise();
  point_at(ctx, close_button, cursor_side::bottom_left);
  ctx.fader.focus_on_widget(dialog, false, true);
  const auto may_close = allow(ctx, "close_button", qvn_action::action_click);
  co_await widget_disappears(ctx, "ui_market");
  ctx.cursor.stop_and_hide_cursor();
  // The market also leads on to other farms.
  co_await wait_loader(ctx);
}

// The speech covers the home button, so a copy that lies over both takes the tap.
task<> show_way_home(tutorial& ctx, const lesson_texts& texts) {
  ctx.speech.open_npc_dialog(jill_says(texts["*jill_message"]));

  // The copy gets the real button's screen rectangle, so it lies exactly over it.
  const rectangle place = on_desktop(ctx, "button_home")->screen_rect();
  layout_builder& layouts = ctx.engine.json_ui_manager();
  const auto copy = layouts.create_widget(ctx.engine.windows().top_desktop(), "pell_button", place);
  // Removes the copy also when the lesson is broken off during the wait.
  const scoped remove_copy([copy] {
    if (copy) copy->destroy();
  });
  layouts.build_from_resource("ui_home_btn", *copy);
  // A tag of its own lets the permission below apply to the copy and not to the button underneath.
  copy->set_tag("button_home_copy");
  // Set again after the build, so the copy keeps its place whatever the resource has laid down.
  copy->set_rect(place);
  if (const auto mask = copy->find_child("ui_button_home_blink_mask"))
    ctx.engine.dialogs().button_blinking(*mask, true);
  point_at(ctx, *copy, cursor_side::top_left);

  ctx.fader.reset_focus_widget();
  const auto allowed = allow(ctx, "button_home_copy", qvn_action::action_click);
  bool tapped = false;
  // The tap is just noted here. The journey home is made by visit_jill once this function has
  // returned.
  copy->touch().action = [&tapped] { tapped = true; };
  while (!tapped) co_await next_frame("a tap on the home button");
  ctx.cursor.stop_and_hide_cursor();
  ctx.speech.close_npc_dialog();
}

task<> visit_jill(tutorial& ctx, const lesson_texts& texts) {
  co_await travel_to_friend(ctx);
  ctx.engine.hud().set_friends_button_blinking(false);
  take_screen(ctx);
  ctx.fader.set_click_action(fader_click);
  co_await ctx.show_npc(walking_jill(), {.nofocus = true, .skipifexist = true});
  ctx.engine.scene_view().set_smooth(true);
  const auto sheriff =
      ctx.npcs.create_npc({.type = "sheriff", .idle = {stand_at_end_of("sheriff_track_npc_57.xml")}});
  // A scoped removal, because the lesson can also end early below, when there is no market.
  const scoped remove_sheriff([sheriff] { sheriff->destroy(); });
  sheriff->do_action(npc_action::idle);
  co_await fly(ctx, "camera_stage_56");
  co_await say(ctx, jill_says(texts["*dialog"]));

  const auto market = ctx.first_object("market");
  if (!market)
    co_return ctx.engine.devlog().error(concat(visit_prefix, ": not found market object on field!!!"));
  co_await lead_through_market(
      ctx, ctx.show_npc_bubble(sheriff, {.text = texts["*sheriff_message"], .left = true}),
      ctx.engine.scene_view().get_screen_rect(*market));
  co_await show_way_home(ctx, texts);
  // The journey is asked for before the event goes out, and its end isn't awaited here.
  ctx.engine.native().back_home();
  ctx.fire("friends:visit");
}

}  // namespace

lesson brek_tutorial_stage_53() {
  return {"tutorial_stage_show_jill",
          {{"*sheriff_message", "К нам гостья! Нажми на неё, чтобы поговорить."},
           {"*girl_greeting",
            "Привет, я Мэри! Моя ферма тут по соседству. Я продаю инструменты, а они тебе пригодятся."},
           {"*dialog", "Без инструментов землю не расчистить. Давай-ка вместе съездим к Мэри!"},
           {"*sheriff_message2", "Нажми на кнопку «Друзья», а потом на портрет Мэри, чтобы попасть к ней."}},
          meet_jill};
}

lesson brek_tutorial_stage_56() {
  return {visit_prefix,
          {{"*dialog", "Добро пожаловать на мою ферму! Осмотрись и загляни на рынок: там есть что купить."},
           {"*sheriff_message", "Нажми на рынок, посмотри, что продаёт Мэри, и купи что-нибудь."},
           {"*jill_message",
            "Заходи ко мне и к другим друзьям когда угодно. А кнопка справа внизу вернёт тебя домой."}},
          visit_jill};
}

}  // namespace brek
