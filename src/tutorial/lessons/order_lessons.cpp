/*
 * Runs two lessons about the order board as coroutines that share one tutorial context. The first
 * has the player open the board and send an order, and goes round again until the quest progress
 * reaches 1 or the board is gone. The second waits for the wagon to return and has the player tap
 * it. Bubbles, permissions and the board's tutorial mode are held in local variables, so their
 * scope decides how long each lasts. The wagon is speeded up by helpers that watch it frame by
 * frame.
 */
#include "tutorial/lessons/order_lessons.h"

#include "core/widget_part.h"
#include "engine/scene_view.h"
#include "engine/windows.h"
#include "trade/orders/wagon_logic.h"
#include "tutorial/lessons/missing_objects.h"
#include "tutorial/steps.h"

namespace brek {
namespace {

constexpr auto texts_prefix = "tutorial_stage_order_board";
constexpr auto sheriff_track = "tutorial_npc_track_stage_46.xml";
constexpr auto board_type = "orders_board";

// How long the server gets to count an order after the board has closed.
constexpr seconds answer_time = 3s;
constexpr seconds answer_poll_interval = 0.1s;

struct order_points {
  screen_point aim;
  screen_point top_left;
};

// Each is empty when its object is not there.
std::optional<order_points> calculate_order_points(tutorial& ctx) {
  const auto board = ctx.first_object(board_type);
  if (!board) return std::nullopt;
  // The aim lies 40% along the width and 60% along the height. A rect at (100, 200) measuring 200
  // by 100 gives an aim of (180, 260) and a second point of (100, 300).
  const rectangle rect = ctx.engine.scene_view().get_screen_rect(*board);
  return order_points{{rect.x + 0.4 * rect.w, rect.y + 0.6 * rect.h}, {rect.x, rect.y + rect.h}};
}

std::optional<screen_point> calculate_wagon_point(tutorial& ctx) {
  const auto wagon = ctx.actors.wagon.is_created();
  if (!wagon) return std::nullopt;
  return ctx.engine.scene_view().world_to_screen(wagon->get_world_position_for_placeholder("main", "wagon"));
}

// The mode stays on for as long as the returned guard lives, so the caller has to keep it in a
// named variable. An early co_return then switches the mode off as well. The guard refers to ctx,
// which must outlive it.
scoped board_tutorial_mode(tutorial& ctx) {
  ctx.engine.board_orders().set_in_tutor(true);
  return scoped([&ctx] { ctx.engine.board_orders().set_in_tutor(false); });
}

bool is_order_sent(const tutorial& ctx) { return ctx.get_tutorial_quest_progress() >= 1; }

// The flag makes the push happen once, in the first frame that finds the wagon created. Until then
// the left side of the condition is false, so std::exchange does not run and the push is not used
// up. A wagon already at the station ends this without waiting a frame.
task<> hurry_first_arrival(wagon_actor& wagon) {
  bool hurried = false;
  while (!wagon.is_wagon_on_station()) {
    if (wagon.is_created() && !std::exchange(hurried, true)) wagon.wagon_force(0.75);
    co_await next_frame("the wagon's arrival");
  }
}

// Each leg of the trip gets one push of its own: the way out once the animation has passed 0.2,
// the way back once the wagon is running in. The flags are local, so a further trip after another
// refused order is pushed again.
task<> hurry_delivery(wagon_actor& wagon) {
  bool hurried_away = false;
  bool hurried_back = false;
  while (!wagon.is_wagon_on_station()) {
    if (wagon.get_animation_progress() > 0.2 && !std::exchange(hurried_away, true)) wagon.wagon_force(0.95);
    if (wagon.is_wagon_running_in() && !std::exchange(hurried_back, true)) wagon.wagon_force(0.9);
    co_await next_frame("the wagon's return");
  }
}

task<> have_board_opened(tutorial& ctx, npc_handle sheriff, std::string advice) {
  const auto bubble = ctx.show_npc_bubble(sheriff, {.text = std::move(advice), .left = true});
  ctx.fader.grab_field();
  ctx.fader.set_click_action(fader_click);
  // The permission and the bubble last until this task returns, so the board can be entered only
  // during this step as far as this permission goes.
  const auto allowed = allow(ctx, board_type, qvn_action::action_enter_house);

  const auto points = calculate_order_points(ctx);
  // The board went away after the caller's check. Returning is enough, because the caller's loop
  // looks for the board again on its next round.
  if (!points) co_return;
  ctx.cursor.stop_and_hide_cursor();
  ctx.cursor.animate_cursor_pointing(points->top_left, points->aim);
  ctx.cursor.raise();
  // The condition is a second way out of the wait: without it, a board removed before it was
  // opened would leave the lesson waiting for an event that cannot come.
  co_await ctx.events.wait_single_event("orders_board:board_order_show_event", [&ctx] {
    return is_order_sent(ctx) || !ctx.first_object(board_type);
  });
  ctx.cursor.stop_and_hide_cursor();
}

// Also returns when the board has closed and no order has been counted.
task<> have_order_sent(tutorial& ctx, ref<widget> board) {
  // The board reference becomes empty when the window closes, so it is tested before each use.
  // Both waits below share this condition.
  const auto is_over = [&ctx, board] { return !board || is_order_sent(ctx); };
  const auto allowed = allow(ctx, "contract_cell_0", qvn_action::action_click);
  point_at(ctx, part(*board, "contract_cell_0"));
  co_await ctx.events.wait_single_event("orders_board:select_order", is_over);

  // The wait above may have ended because the window closed, and then there is no board left to
  // take the button from.
  if (!is_over()) point_at(ctx, part(*board, "send_btn_bg"), cursor_side::top_left);
  while (!is_over()) co_await next_frame("the order to be sent");
  ctx.cursor.stop_and_hide_cursor();

  // The progress can lag behind the closing of the window. Polling every 0.1 s for up to 3 s keeps
  // a sent order from being taken for a refused one, and an order already counted costs no wait.
  for (seconds waited = 0s; waited < answer_time && !is_order_sent(ctx); waited += answer_poll_interval)
    co_await wait_for(answer_poll_interval, "the order to be counted");
}

task<> send_first_order(tutorial& ctx, const lesson_texts& texts) {
  if (farm_lacks(ctx, board_type)) co_return;
  take_screen(ctx);
  const auto tutorial_mode = board_tutorial_mode(ctx);
  const auto sheriff = co_await ctx.show_npc({"sheriff", {walk_along(sheriff_track)}},
                                             {.nofocus = true, .background_mode = true});
  ctx.camera.play_flight("camera_stage_46");
  // The walk and the flight have already started, so they overlap with the wagon's arrival. The
  // two waits that follow only take up what is left of them before the dialog opens.
  co_await hurry_first_arrival(ctx.actors.wagon);
  co_await sheriff->wait_action_complete();
  co_await ctx.camera.wait_camera_animation();
  co_await say(ctx, {.npc_type = "sheriff", .text = texts["*dialog"]});

  while (!is_order_sent(ctx)) {
    // The board may be taken away at any wait.
    if (farm_lacks(ctx, board_type)) co_return;
    co_await have_board_opened(ctx, sheriff, texts["*bubble"]);
    ctx.set_pause();
    // If the window has closed already, the step is skipped, the pause is still lifted below, and
    // the loop invites the player again.
    if (const auto board = ctx.engine.windows().desktop().find_child("ui_orders"))
      co_await have_order_sent(ctx, board);
    ctx.fader.set_hole_all();
    ctx.unset_pause();
    // The wagon drives off with a refused order too, and the board does not open until it is back.
    if (!is_order_sent(ctx)) co_await hurry_delivery(ctx.actors.wagon);
  }
}

task<> have_wagon_tapped(tutorial& ctx, npc_handle sheriff, std::string advice) {
  const auto bubble = ctx.show_npc_bubble(sheriff, {.text = std::move(advice), .left = true});
  ctx.fader.grab_field();
  const auto allowed = allow(ctx, "wagon", qvn_action::action_enter_house);
  // Without a wagon only the pointing is left out; the wait for the tap still follows.
  if (const auto wagon = calculate_wagon_point(ctx)) point_at(ctx, *wagon + screen_point{3, -3});
  co_await ctx.events.wait_single_event("wagon:clicked");
  ctx.cursor.stop_and_hide_cursor();
}

task<> collect_first_reward(tutorial& ctx, const lesson_texts& texts) {
  const auto sheriff = co_await ctx.show_npc({"sheriff", {stand_at_end_of(sheriff_track)}},
                                             {.nofocus = true, .skipifexist = true});
  co_await fly(ctx, "camera_stage_47");
  {
    const auto bubble = ctx.show_npc_bubble(sheriff, {.text = texts["*bubble1"], .left = true});
    const auto tutorial_mode = board_tutorial_mode(ctx);
    co_await hurry_delivery(ctx.actors.wagon);
  }
  co_await have_wagon_tapped(ctx, sheriff, texts["*bubble2"]);

  take_screen(ctx);
  ctx.fader.set_click_action(fader_click);
  co_await say(ctx, {.npc_type = "sheriff", .text = texts["*dialog1"]});
  ctx.fader.deactivate();
  ctx.fader.set_hole_all();
}

}  // namespace

lesson brek_tutorial_stage_46() {
  return {texts_prefix,
          {{"*dialog", "А вот и первый заказ! Нажми на доску заказов или на повозку, чтобы его посмотреть."},
           {"*bubble", "Это доска заказов. Выполненные заказы приносят деньги и опыт."}},
          send_first_order};
}

lesson brek_tutorial_stage_47() {
  return {
      texts_prefix,
      {{"*bubble1", "Повозка повезла заказ на ранчо покупателя. Подожди немного, она вернётся с деньгами."},
       {"*bubble2", "Повозка вернулась! Нажми на неё и забери награду за заказ."},
       {"*dialog1",
        "Покупатель прислал деньги и письмо: благодарит за доставку и хвалит твой товар!\n"
        "(Нажми, чтобы продолжить)"}},
      collect_first_reward};
}

}  // namespace brek
