/*
 * Runs two lessons in which the player buys a production building in the shop and sees it built.
 * Both go through build_factory and differ just in a factory_plan and their texts. The sheriff
 * walks to the site, the shop flow runs until the factory is bought, the building flow takes it to
 * completion, and a quest event closes the lesson. The place is reckoned from the cow yard.
 * Whether the purchase is done is read from the objects on the field, so a lesson can be taken up
 * again after a restart.
 */
#include "tutorial/lessons/factory_lessons.h"

#include "engine/scene_view.h"
#include "tutorial/building_flows.h"
#include "tutorial/lessons/missing_objects.h"
#include "tutorial/shop_flow.h"
#include "tutorial/steps.h"

namespace brek {
namespace {

constexpr auto yard_type = "cow_yard";

// Holds just pointers to literals and small numbers, so the coroutines take it by value and keep
// their own copy across suspensions.
struct factory_plan {
  const char* type;  // Also the name of the closing quest event.
  const char* buildsite;
  const char* route;
  const char* flight;
  // Cells from the yard's position to the factory's. With the yard at {20, 30}, the milk factory's
  // {-6, -1} gives {14, 29}.
  cell_position from_yard;
  cell_position pointer;  // From the factory's corner.
};

constexpr factory_plan milk_factory{.type = "milk_factory",
                                    .buildsite = "milk_factory_buildsite",
                                    .route = "tutorial_npc_track_stage_12.xml",
                                    .flight = "camera_stage_12",
                                    .from_yard = {-6, -1},
                                    .pointer = {2, 2}};
constexpr factory_plan feed_mill{.type = "feed_mill",
                                 .buildsite = "feed_mill_buildsite",
                                 .route = "tutorial_npc_track_stage_14.xml",
                                 .flight = "camera_stage_14",
                                 .from_yard = {0, -8},
                                 .pointer = {2, 3}};

cell_position moved(cell_position cell, cell_position by) { return {cell.x + by.x, cell.y + by.y}; }

// A finished factory counts too: the game may have been restarted just before the closing event.
bool is_bought(const tutorial& ctx, const factory_plan& plan) {
  // One of three signs is enough: a site under construction, a site waiting for its completion, or
  // the factory itself. A site in some other state doesn't count.
  return ctx.first_object(plan.buildsite, qvn_object_state::state_building) ||
         ctx.first_object(plan.buildsite, qvn_object_state::state_wait_for_complete_build) ||
         ctx.first_object(plan.type).has_value();
}

// The walk starts first and goes on during the flight, so this returns when the later of the two
// has ended.
task<> walk_to_site(tutorial& ctx, factory_plan plan) {
  const auto sheriff = ctx.npcs.get_npc({"sheriff", {walk_along(plan.route), stand_at_end_of(plan.route)}});
  sheriff->do_action(npc_action::show);
  co_await fly(ctx, plan.flight);
  co_await sheriff->wait_action_complete();
}

// The lambdas refer to this frame, which stays alive until do_buy_objects has been awaited. The
// end of the purchase is judged by is_bought, not by what was tapped.
task<> buy_factory(tutorial& ctx, factory_plan plan, cell_position place, npc_handle sheriff,
                   std::string text) {
  // Reckoned anew at each call, since a cell's screen point depends on the camera. For a place of
  // {14, 29} and a pointer of {2, 2} it is the point of cell {16, 31}.
  const auto target = [&] { return ctx.engine.scene_view().field_to_screen(moved(place, plan.pointer)); };
  // The point passed in is ignored in favour of a fresh one. The cells opened are those of the
  // building site and not of the factory, as the site is what the purchase puts on the field.
  const auto mark_place = [&](pointer_arrow& arrow, screen_point) {
    arrow.point_to(target());
    ctx.gating.add_enabled_cells(cells_taken_by(ctx, plan.buildsite, place));
  };
  ctx.cursor.stop_and_hide_cursor();
  co_await do_buy_objects(ctx, {.npc = sheriff,
                                .pre_action_text = text,
                                .shop_category = qvn_shop_category::productions,
                                .object_type = plan.type,
                                .on_buy_text_generator = [&] { return text; },
                                .tap_and_put_animation = drag_item_to(ctx, target),
                                .arrow_animation = mark_place,
                                .is_not_complete_func = [&] { return !is_bought(ctx, plan); }});
  // Takes back what mark_place has opened, so that these cells don't stay enabled after the
  // purchase.
  ctx.gating.clear_enabled_cells();
}

task<> build_factory(tutorial& ctx, const lesson_texts& texts, factory_plan plan) {
  const auto yard = needed_object(ctx, yard_type);
  if (!yard) co_return;
  const cell_position place = moved(yard->position, plan.from_yard);
  // The same spot at which walk_to_site leaves him, so he doesn't jump when this config takes
  // over.
  const tutorial_npc_config standing{"sheriff", {stand_at_end_of(plan.route)}};

  co_await walk_to_site(ctx, plan);
  take_screen(ctx, true);
  const auto sheriff = co_await ctx.show_npc(standing, {.nofocus = true, .background_mode = true});
  ctx.fader.set_click_action(fader_click);
  // When the lesson starts again with the site already placed, the introduction is left out.
  if (!is_bought(ctx, plan)) co_await say(ctx, {"sheriff", texts["*dialog_text"]});

  co_await buy_factory(ctx, plan, place, sheriff, texts["*open_shop"]);
  co_await do_factory_building(ctx,
                               {standing, plan.buildsite, plan.type, texts["*bubble"], texts["*second"]});
  ctx.fire(plan.type);
  ctx.fader.set_hole_all();
  co_await wait_for(1s, "the factory to be seen");
}

// The plan is captured by value, as the returned function outlives this call. The lambda isn't a
// coroutine itself: build_factory gets its own copy of the plan, so its frame doesn't lean on the
// lambda's captures.
auto building(factory_plan plan) {
  return [plan](tutorial& ctx, const lesson_texts& texts) { return build_factory(ctx, texts, plan); };
}

}  // namespace

// The keys are those that build_factory looks up, so both factory lessons must offer the same
// four.
lesson brek_tutorial_stage_12() {
  return {"tutorial_stage_buy_milk_factory",
          {{"*dialog_text",
            "«Впереди много работы! Из молока надо сбить сметану, а для этого нужен молокозавод».\n\n"
            "(Нажми, чтобы продолжить)"},
           {"*open_shop", "Открой магазин, выбери производства и перетащи молокозавод на ферму."},
           {"*bubble", "Подожди, пока завод достроят, или нажми на стройку и ускорь её за баксы."},
           {"*second",
            "Это молокозавод: здесь делают сметану, сыр и масло. Нажми на него, чтобы завершить стройку."}},
          building(milk_factory)};
}

lesson brek_tutorial_stage_14() {
  return {"tutorial_stage_buy_feed_mill",
          {{"*dialog_text",
            "Сытые животные дают полезные продукты. Построй кормодробилку, чтобы готовить для них корм.\n\n"
            "(Нажми, чтобы продолжить)"},
           {"*open_shop", "Купи в магазине кормодробилку и поставь её на своей ферме."},
           {"*bubble", "Подожди, пока кормодробилку достроят, или нажми на стройку и ускорь её за баксы."},
           {"*second", "Кормодробилка готова! Нажми на неё, чтобы завершить стройку."}},
          building(feed_mill)};
}

}  // namespace brek
