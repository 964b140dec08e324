#include "tutorial/lessons/boatman_lessons.h"

#include <cmath>

#include "engine/game_state.h"
#include "engine/windows.h"
#include "field/boatman/npc_fisher.h"
#include "tutorial/bubble_tools.h"
#include "tutorial/steps.h"

namespace brek {
namespace {

constexpr auto boatman_model = "npc_hunter";
// The player is spared the part of the first sail-in that lies before this.
constexpr seconds sail_in_skip = 16s;
constexpr double approach_to_watch = 0.9;

task<> watch_mooring(tutorial& ctx, std::string flight) {
  hide_bubble(ctx.engine);
  ctx.engine.windows().close_all_modals();
  co_await fly(ctx, std::move(flight));
  while (!ctx.actors.npc_fisher.is_stay()) co_await next_frame("the boat to moor");
}

// Opens one of the boatman's dialogs under a lock that the lesson holds as long as the result lives. His open
// dialogs hold it too, those that were open already among them, until they have ended or the player has made
// his choice in them.
[[nodiscard]] dialog_lock hold_locked_dialog(tutorial& ctx, std::string_view module) {
  auto lock = ctx.actors.npc_fisher.dialog_locks().lock();
  ctx.ui.open_dialog(module_file(module));
  return lock;
}

// The same, with the lock left to his dialogs alone.
void open_locked_dialog(tutorial& ctx, std::string_view module) {
  const auto lock = hold_locked_dialog(ctx, module);
}

task<> welcome(tutorial& ctx, const lesson_texts& texts) {
  const boatman_actor& fisher = ctx.actors.npc_fisher;
  // He never comes to a friend's farm. The way home has to stay open, and starts this lesson again.
  if (!ctx.engine.native().is_user_xml()) ctx.set_pause();
  while (!fisher.is_moving_in() && !fisher.is_stay()) co_await next_frame("the boat to sail in");
  if (fisher.is_moving_in()) fisher.object()->get_model("main")->set_animation_time(sail_in_skip);
  co_await watch_mooring(ctx, "camera_stage_100");

  take_screen(ctx);
  ctx.fader.set_hole_all();
  ctx.fader.set_click_action(fader_click);
  co_await say(ctx, {.text = texts["*dialog"], .npc_model = boatman_model});
}

task<> choose_product(tutorial& ctx, const lesson_texts&) {
  // The dialog stays locked after the lesson, until the player has chosen.
  open_locked_dialog(ctx, "ui_hunter_search");
  co_return;
}

double distance_to_berth(const brek3d_interactive_object& boatman) {
  const world_position boat = boatman.get_world_position_for_placeholder("main", "boat");
  const world_position berth = boatman.get_world_position_for_placeholder("main", "ready_fx");
  return std::hypot(boat.x - berth.x, boat.y - berth.y, boat.z - berth.z);
}

task<> wait_approach(const boatman_actor& fisher) {
  double start_distance = 0;
  while (!fisher.is_stay()) {
    if (const double distance = fisher.object() ? distance_to_berth(*fisher.object()) : 0; distance > 0) {
      if (start_distance == 0) start_distance = distance;
      if (1 - distance / start_distance >= approach_to_watch) break;
    }
    co_await next_frame("the boat to come near");
  }
}

// Leaves the screen to the player until the boat is nearly back. A refused search leaves him at the berth,
// where a tap on the boat opens his window again. Gives false once the quest is done: a farm loaded while the
// answer to an earlier purchase was on its way begins the lesson again, and that answer ends it.
task<bool> meet_boat(tutorial& ctx) {
  const boatman_actor& fisher = ctx.actors.npc_fisher;
  const boatman_service& boatman = ctx.engine.brek_boatman();
  const auto allowed = allow(ctx, "boat", qvn_action::action_enter_house);
  ctx.set_pause();
  while (!fisher.is_moving_in() && !(fisher.is_stay() && boatman.is_product_found())) {
    if (ctx.is_quest_completed()) co_return false;
    co_await next_frame("the boat to come back");
  }
  co_await wait_approach(fisher);
  ctx.unset_pause();
  co_await watch_mooring(ctx, "camera_stage_102_1");
  co_return !ctx.is_quest_completed();
}

// Buying a box and refusing them all both count.
task<> wait_decision(tutorial& ctx) {
  const auto decided = std::make_shared<bool>(false);
  for (const auto* event : {"tutorial:before_move_out", "tutorial:boatman_buy_product"})
    ctx.events.set_event_callback(event, [decided] { *decided = true; });
  while (!*decided) co_await next_frame("a choice among the goods");
}

task<> buy_goods(tutorial& ctx, const lesson_texts& texts) {
  take_screen(ctx);
  ctx.fader.set_hole_all();
  if (!co_await meet_boat(ctx)) co_return;
  // The search never reached the server, so he has come with nothing and asks again.
  while (search_product_id(ctx.engine.brek_boatman()) == 0) {
    open_locked_dialog(ctx, "ui_hunter");
    if (!co_await meet_boat(ctx)) co_return;
  }

  ctx.fader.set_click_action(fader_click);
  const auto lock = hold_locked_dialog(ctx, "ui_hunter");
  ctx.set_pause();
  co_await wait_decision(ctx);
  ctx.unset_pause();
  co_await say(ctx, {.text = texts["*dialog2"], .npc_model = boatman_model});
}

}  // namespace

lesson brek_tutorial_stage_100() {
  return {"tutorial_stage_hunter_welcome",
          {{"*dialog",
            "Здорово, хозяин! Первый день поработаю даром, на пробу. Выбери любой товар, и я отыщу его на "
            "рынках других игроков."}},
          welcome};
}

lesson brek_tutorial_stage_101() { return {.process = choose_product}; }

lesson brek_tutorial_stage_102() {
  return {"tutorial_stage_hunter_question",
          {{"*dialog2", "Что ни закажешь, всё привезу на своей лодке. Обращайся!"}},
          buy_goods};
}

}  // namespace brek
