/*
 * Stages the country girl's two calls at the farm. In the first she is a figure of the lesson, and
 * a dialog asks for the farm's name; in the second she is a real visitor with an order, taken from
 * the visitor manager and handed back to it if she is still there at the end. Both calls run
 * alike: the sheriff walks up, the camera flies in, and the girl has to be tapped before the talk
 * goes on.
 */
#include "tutorial/lessons/guest_lessons.h"

#include "core/existing.h"
#include "core/widget_part.h"
#include "engine/dialogs.h"
#include "engine/game_state.h"
#include "engine/name_your_farm_params.h"
#include "engine/windows.h"
#include "field/visitors/npc_logic.h"
#include "tutorial/steps.h"

namespace brek {
namespace {

constexpr auto country_girl = "country_girl";

npc_speech_params girl_says(std::string text) {
  return {.npc_type = country_girl, .text = std::move(text), .npc_model = "country_girl_1"};
}

// He walks up to the end of his track.
npc_handle walk_up_sheriff(tutorial& ctx, const std::string& track) {
  // Starts the walk and returns at once; the caller waits for the arrival in meet().
  const auto sheriff = ctx.npcs.get_npc({"sheriff", {walk_along(track), stand_at_end_of(track)}});
  sheriff->do_action(npc_action::show);
  return sheriff;
}

// Returns when both have arrived.
task<> meet(tutorial& ctx, npc_handle sheriff, npc_handle girl, std::string flight) {
  // The walks go on during the flight, and waiting for one after the other takes no longer than
  // the slower of them, whoever comes first.
  co_await fly(ctx, std::move(flight));
  co_await sheriff->wait_action_complete();
  co_await girl->wait_action_complete();
}

task<> have_girl_tapped(tutorial& ctx, npc_handle sheriff, npc_handle girl, std::string advice) {
  const auto bubble = ctx.show_npc_bubble(sheriff, {.text = std::move(advice), .left = true});
  ctx.fader.grab_field();
  // Her place is read once, so she must have stopped walking before this is called.
  point_at(ctx, girl->get_screen_rect().center());
  co_await girl->wait_click(ctx.gating);
  ctx.cursor.stop_and_hide_cursor();
  ctx.fader.reset_focus_widget();
}

task<> ask_farm_name(tutorial& ctx) {
  const auto dialog = ctx.engine.dialogs().create_script_dialog(module_file("ui_name_your_farm"));
  // Without the dialog the lesson simply goes on, and the farm keeps the name it has.
  if (!dialog) co_return;
  // Shared with the callback, which the dialog holds and which may therefore outlive this frame.
  const auto closed = std::make_shared<bool>(false);
  dialog->set_parent(ctx.engine.windows().top_desktop());
  // An empty name doesn't close the dialog. The wait below ends on the callback, or when the
  // dialog has gone without calling it.
  dialog->set_params(
      name_your_farm_params{.close_callback = [closed] { *closed = true; }, .allow_close_empty = false});
  dialog->do_modal();
  while (dialog && !*closed) co_await next_frame("the farm's name");
}

tutorial_npc_config first_guest() {
  constexpr auto parking = "tutorial_npc_parking_girl.xml";
  npc_step walk_back = walk_along(parking);
  // She leaves by the route on which she came, walked backwards, and then takes the track out.
  existing(walk_back.spline, "the parking route").reverse = true;
  return {.type = country_girl,
          .show = {walk_along(parking)},
          .move_out = {walk_back, walk_along("tutorial_npc_track_out_girl.xml")}};
}

task<> name_the_farm(tutorial& ctx, const lesson_texts& texts) {
  take_screen(ctx, true);
  auto hud_lock = lock_hud(ctx);
  const auto sheriff = walk_up_sheriff(ctx, "tutorial_npc_track_stage_11.xml");
  const auto guest = ctx.npcs.get_npc(first_guest());
  guest->do_action(npc_action::show);
  co_await meet(ctx, sheriff, guest, "camera_stage_11");
  guest->do_action(npc_action::idle);
  // The only way on is now a tap on the girl, not one on the fader.
  ctx.fader.set_on_click({});
  co_await have_girl_tapped(ctx, sheriff, guest, texts["*begin"]);

  co_await say(ctx, girl_says(texts["*dialog"]));
  co_await ask_farm_name(ctx);
  // Fired after the dialog has closed, when the naming is over.
  ctx.fire("tutorial:farm_rename");
  hud_lock.end();

  // Her last words need no figure on the field, since say() is given a type and a model name and
  // not this handle.
  ctx.npcs.remove_npc(guest);
  co_await say(ctx, girl_says(texts["*end"]));
}

// The clover lesson has asked for her, but that request may have failed or been lost in a restart.
task<npc_handle> wait_for_customer(tutorial& ctx) {
  visitor_manager& npc_logic = ctx.actors.npc_logic;
  // Held until the girl is there; the unset_pause below must stay its counterpart.
  ctx.set_pause();
  while (!npc_logic.npc_visual(country_girl)) {
    // Tried again on each frame, so a request that came to nothing is repeated. It is made just on
    // the player's own farm and when the manager accepts one.
    if (ctx.engine.native().is_user_xml() && npc_logic.may_request()) npc_logic.create_new_npc(country_girl);
    co_await next_frame("the country girl");
  }
  const auto girl = ctx.npcs.get_npc({country_girl, {walk_along("tutorial_npc_parking.xml"), stand_idle()}});
  ctx.unset_pause();
  co_return girl;
}

task<> have_order_fulfilled(tutorial& ctx) {
  ctx.actors.npc_logic.show_dialog(country_girl);
  // No popup means that there is nothing to wait for, and the lesson moves on to the thanks.
  const auto popup = ctx.engine.windows().desktop().find_child("popup_parent_widget");
  if (!popup) co_return;
  if (const auto button = part(*popup, "bg").find_child("btn1")) point_at(ctx, *button);

  ctx.set_pause();
  // The predicate looks at the popup itself: its ref is empty once the popup has gone.
  co_await ctx.events.wait_single_event("tutorial:end_npc_dialog", [popup] { return !popup; });
  ctx.unset_pause();
  ctx.cursor.stop_and_hide_cursor();
}

task<> serve_first_visitor(tutorial& ctx, const lesson_texts& texts) {
  const auto girl = co_await wait_for_customer(ctx);
  // Ends her own stroll, and the bubble stays hidden until she has walked up for the lesson.
  girl->body->object->reset();
  girl->body->object->show_bubble(false);
  girl->do_action(npc_action::show);
  take_screen(ctx, true);
  {
    // The block bounds the lock: the HUD is free again before the order's popup is dealt with.
    const auto hud_lock = lock_hud(ctx);
    const auto sheriff = walk_up_sheriff(ctx, "tutorial_npc_track_stage_17.xml");
    co_await meet(ctx, sheriff, girl, "camera_stage_17");
    ctx.fader.set_click_action(fader_click);
    girl->body->object->show_bubble(true);
    co_await have_girl_tapped(ctx, sheriff, girl, texts["*sheriff_message"]);
  }
  co_await have_order_fulfilled(ctx);
  co_await say(ctx, girl_says(texts["*girl_greeting"]));

  // She is still here when the goods were short, and must then take taps like any other visitor.
  if (const auto unserved = ctx.actors.npc_logic.npc_visual(country_girl)) unserved->start_idle_iteration();
  // Fired whether or not the order was fulfilled, so short goods don't hold up the quests.
  ctx.fire("tutorial:talk_to_visitor");
}

}  // namespace

lesson brek_tutorial_stage_11() {
  return {"tutorial_stage_rename_farm",
          {{"*begin", "К нам пришла гостья! Нажми на неё, чтобы поговорить."},
           {"*dialog",
            "«Как приятно встретить нового соседа! Я Салли, живу за рекой. А как называется твоё ранчо?»\n\n"
            "(Нажми, чтобы продолжить)"},
           {"*end", "Чудесное название! Рада была познакомиться. Ещё увидимся!"}},
          name_the_farm};
}

lesson brek_tutorial_stage_17() {
  return {"tutorial_stage_talk_to_country_girl",
          {{"*sheriff_message", "У тебя посетитель! Нажми на девушку и узнай, что ей нужно."},
           {"*girl_message", "Привет! Мне на ферме нужна одна вещь..."},
           {"*girl_greeting", "Спасибо! С тобой приятно иметь дело.\n(Нажми, чтобы продолжить)"}},
          serve_first_visitor};
}

}  // namespace brek
