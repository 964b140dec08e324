#include "tutorial/lessons/town_lessons.h"

#include "core/widget_part.h"
#include "engine/scene_view.h"
#include "engine/widget.h"
#include "tutorial/bubble_tools.h"
#include "tutorial/lessons/missing_objects.h"
#include "tutorial/lessons/town_steps.h"
#include "tutorial/steps.h"
#include "tutorial/visitor_loan.h"

namespace brek {
namespace {

// A building that opens a window when it is tapped.
struct sight {
  std::string_view type;
  screen_point aim;  // Where the cursor points, as shares of the building's width and height.
  std::string_view window;
  std::string_view quest_event;
  bool bubble_left = false;
};

constexpr sight market{"market", {1.0 / 3, 1.0 / 3}, "ui_market", "tutorial:end_market_tutor", true};
constexpr sight mailbox{"mailbox", {0.5, 0.5}, "ui_mailbox_dlg", "tutorial:end_magazine_tutor"};
constexpr sight sawmill{
    "board_sawmill_buildsite", {1.0 / 3, 0.5}, "ui_shed_overfill_dlg", "tutorial:end_sawmill_tutor"};

constexpr seconds newspaper_reading_time = 3s;
constexpr seconds look_interval = 0.1s;

// Skips the lesson when there is none.
std::optional<field_object> find_building(tutorial& ctx, const sight& place) {
  if (auto found = ctx.first_object(place.type, qvn_object_state::state_idle)) return found;
  skip_lesson(ctx, place.type, place.quest_event);
  return std::nullopt;
}

// Whether it can still open its window as it did when the lesson found it: a build site cannot once its
// construction has begun, which an answer to a tap from before the lesson may bring at any time.
bool is_as_found(tutorial& ctx, const field_object& building) {
  const field_object* now = ctx.engine.field().get_object_by_id(building.id);
  return now && now->state == building.state;
}

// A lesson whose building has gone from under the cursor ends as one without it.
void end_visit(tutorial& ctx, const sight& place, bool was_opened) {
  was_opened ? ctx.fire(place.quest_event) : skip_lesson(ctx, place.type, place.quest_event);
}

task<visitor_loan> take_screen_and_sheriff(tutorial& ctx) {
  take_screen(ctx);
  ctx.fader.set_click_action(fader_click);
  return borrow_visitor(ctx, "sheriff");
}

// Gives the building's window once the player has opened it, or none once the building cannot open it.
task<ref<widget>> invite_into(tutorial& ctx, const sight& place, field_object building, npc_handle sheriff,
                              std::string text) {
  co_await bring_into_view(ctx, building);
  const auto bubble = ctx.show_npc_bubble(sheriff, {.text = std::move(text), .left = place.bubble_left});
  ctx.fader.grab_field();
  const auto allowed = allow(ctx, place.type, qvn_action::action_enter_house);

  const rectangle area = ctx.engine.scene_view().get_screen_rect(building);
  point_at(ctx, {area.x + area.w * place.aim.x, area.y + area.h * place.aim.y});
  const auto window = co_await widget_appears(ctx, std::string(place.window),
                                              [&ctx, building] { return !is_as_found(ctx, building); });
  ctx.cursor.stop_and_hide_cursor();
  co_return window;
}

// The window is the player's to use; after `undisturbed` the cursor shows the way out of it.
task<> let_player_browse(tutorial& ctx, const sight& place, ref<widget> window, seconds undisturbed) {
  ctx.set_pause();
  const ref<widget> close_button = part(*window, "close_button");
  const screen_point way_out = close_button->screen_rect().center();
  close_button->raise();
  if (undisturbed > 0s) co_await wait_for(undisturbed, "the player to look round");
  if (close_button) {
    point_at(ctx, *close_button, cursor_side::bottom_left);
  } else {
    // Closed meanwhile: the hand sets off for where the button was all the same, until the lesson looks
    // again.
    point_at(ctx, way_out, cursor_side::bottom_left);
    co_await wait_for(look_interval, "the next look");
  }
  co_await widget_disappears(ctx, std::string(place.window));
  ctx.unset_pause();
  ctx.cursor.stop_and_hide_cursor();
}

task<> show_market(tutorial& ctx, const lesson_texts& texts) {
  hide_bubble(ctx.engine);
  co_await widget_disappears(ctx, "background_loader");
  const auto building = find_building(ctx, market);
  if (!building) co_return;

  const visitor_loan loan = co_await take_screen_and_sheriff(ctx);
  const auto sheriff =
      co_await walk_in(ctx, {"sheriff", {walk_along("tutorial_npc_track_stage_66.xml")}}, "camera_stage_66");
  const auto window = co_await invite_into(ctx, market, *building, sheriff, texts["*bubble"]);
  hide_bubble(ctx.engine);
  if (window) co_await let_player_browse(ctx, market, window, 0s);

  loan.give_back();
  end_visit(ctx, market, static_cast<bool>(window));
}

task<> show_newspaper(tutorial& ctx, const lesson_texts& texts) {
  constexpr auto track = "tutorial_npc_track_stage_67.xml";
  const auto building = find_building(ctx, mailbox);
  if (!building) co_return;

  const visitor_loan loan = co_await take_screen_and_sheriff(ctx);
  const auto sheriff = ctx.npcs.get_npc({.type = "sheriff",
                                         .show = {walk_along(track), stand_at_end_of(track)},
                                         .move_out = {walk_along("tutorial_npc_track_out_stage_67.xml")}});
  sheriff->do_action(npc_action::show);
  co_await fly(ctx, "camera_stage_67");
  co_await sheriff->wait_action_complete();
  const auto window = co_await invite_into(ctx, mailbox, *building, sheriff, texts["*bubble"]);
  if (window) co_await let_player_browse(ctx, mailbox, window, newspaper_reading_time);

  loan ? loan.give_back_and_resume() : sheriff->do_action(npc_action::move_out);
  end_visit(ctx, mailbox, static_cast<bool>(window));
}

task<> show_sawmill(tutorial& ctx, const lesson_texts& texts) {
  hide_bubble(ctx.engine);
  const auto building = find_building(ctx, sawmill);
  if (!building) co_return;

  const visitor_loan loan = co_await take_screen_and_sheriff(ctx);
  const auto sheriff =
      co_await walk_in(ctx, {"sheriff", {walk_along("tutorial_npc_track_stage_68.xml")}}, "camera_stage_68");
  co_await ctx.camera.wait_camera_animation();
  const auto window = co_await invite_into(ctx, sawmill, *building, sheriff, texts["*bubble"]);

  loan.give_back_and_resume();
  end_visit(ctx, sawmill, static_cast<bool>(window));
}

}  // namespace

lesson brek_tutorial_stage_66() {
  return {"tutorial_stage_market",
          {{"*bubble", "У тебя скопились товары. Продай их на рынке и заработай денег для фермы!"}},
          show_market};
}

lesson brek_tutorial_stage_67() {
  return {"tutorial_stage_magazine",
          {{"*bubble", "Пришла газета с объявлениями всех рынков! Товары из газеты раскупают быстрее."}},
          show_newspaper};
}

lesson brek_tutorial_stage_68() {
  return {"tutorial_stage_sawmill",
          {{"*bubble", "А вот и лесопилка. Почини её, и сможешь заготавливать брёвна!"}},
          show_sawmill};
}

}  // namespace brek
