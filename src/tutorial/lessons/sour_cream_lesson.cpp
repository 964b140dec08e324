/*
 * Leads the player through one batch of sour cream in three steps: placing the order, speeding it
 * up and collecting the product. The main task prepares the screen and the permissions, then
 * awaits the steps in that order. They share a factory wrapper that looks the building up by id
 * whenever its state is needed, so the item counts are current. Each of the first two steps
 * returns early if the factory is already past it, and the last one waits for quest progress to
 * reach 1.
 */
#include "tutorial/lessons/sour_cream_lesson.h"

#include "core/existing.h"
#include "engine/field_tools.h"
#include "tutorial/lessons/missing_objects.h"
#include "tutorial/steps.h"
#include "tutorial/tool_waits.h"

namespace brek {
namespace {

constexpr auto factory_type = "milk_factory";
constexpr auto crafting_bubble = "ui_factory";

// The factory as it is now.
class watched_factory {
 public:
  // Keeps only the id, since a reference to the field object could outlive the object. The
  // constructor raises an error without a factory, so the caller checks for one first.
  explicit watched_factory(tutorial& ctx)
      : ctx_(ctx), id_(existing(ctx.first_object(factory_type), the_factory).id) {}

  // Raises an error when it has gone, which ends the lesson and frees the screen.
  const field_object& now() const { return existing(ctx_.engine.field().get_object_by_id(id_), the_factory); }

  // It is a task although it waits for nothing, so that it can serve as a demonstration step.
  task<> point_at_it() const {
    point_at(ctx_, screen_center(ctx_, now()));
    co_return;
  }

 private:
  static constexpr std::string_view the_factory = "the milk factory";

  tutorial& ctx_;
  int id_;
};

task<> order_sour_cream(tutorial& ctx, const lesson_texts& texts, const npc_handle& sheriff,
                        const watched_factory& factory) {
  const auto allowed = allow(ctx, qvn_action::action_put);
  co_await wait_for(0.5s, "the player to look around");
  // The tool is used by the demonstration below, so it is held until this step returns.
  const carried_tool recipe = give_cursor_tool(ctx, "sour_cream_image", {crafting_bubble});
  auto bubble = ctx.show_npc_bubble(sheriff, {texts["*begin"]});
  // Finished goods are already at the factory, so there is no need to order more.
  if (factory.now().crafted_items_count > 0) co_return;

  // NOLINTNEXTLINE(*-capturing-lambda-coroutines): the wait keeps the closure while it runs.
  const auto show_drag = [&]() -> task<> {
    bubble.set_text(texts["*do"]);
    ctx.cursor.stop_and_hide_cursor();
    // The slot's screen position is read only after the camera has stopped; read earlier, it would
    // be out of date by the time of the sweep.
    co_await ctx.camera.wait_camera_animation();
    show_sweep(ctx, recipe, {get_item_point(ctx.engine, {crafting_bubble, "slot0"})});
  };
  const auto show_factory = [&] {
    bubble.set_text(texts["*begin"]);
    return factory.point_at_it();
  };
  // The order counts as placed as soon as the factory has an item in production, whatever the
  // bubble says at that moment.
  co_await demonstrate_until(ctx, [&] { return factory.now().crafting_items_count > 0; },
                             {show_drag, show_factory});
  ctx.cursor.stop_and_hide_cursor();
}

task<> hurry_sour_cream(tutorial& ctx, const lesson_texts& texts, const npc_handle& sheriff,
                        const watched_factory& factory) {
  const auto allowed = allow(ctx, qvn_action::action_accelerate);
  const auto bubble = ctx.show_npc_bubble(sheriff, {texts["*bubble"]});
  if (factory.now().crafted_items_visible_count > 0) co_return;

  // NOLINTNEXTLINE(*-capturing-lambda-coroutines): the wait keeps the closure while it runs.
  const auto show_button = [&]() -> task<> {
    ctx.cursor.stop_and_hide_cursor();
    co_await ctx.camera.wait_camera_animation();
    point_at(ctx, bubble_item{crafting_bubble, "speedup_button_touch"});
  };
  // The step expects exactly one item in production. The count drops to 0 when the item is
  // finished, with or without speeding up, and rises to 2 if another is queued; either ends the
  // step.
  co_await demonstrate_until(ctx, [&] { return factory.now().crafting_items_count != 1; },
                             {show_button, [&] { return factory.point_at_it(); }});
}

task<> collect_sour_cream(tutorial& ctx, const lesson_texts& texts, const npc_handle& sheriff,
                          const watched_factory& factory) {
  const auto bubble = ctx.show_npc_bubble(sheriff, {texts["*second"]});
  ctx.fader.grab_field();
  ctx.fader.set_click_action(fader_click);
  const auto allowed = allow(ctx, qvn_action::action_pick);
  // The cursor aims at the place where the finished product lies, not at the centre of the
  // building.
  point_at(ctx, ctx.engine.tools().get_first_placeholder_screen_pos(factory.now()));
  co_await wait_progress(ctx, 1);
  ctx.cursor.stop_and_hide_cursor();
}

task<> make_sour_cream(tutorial& ctx, const lesson_texts& texts) {
  // This has to come before the wrapper is built, which would raise an error for a missing
  // factory.
  if (farm_lacks(ctx, factory_type)) co_return;
  const watched_factory factory(ctx);
  ctx.unset_pause();
  co_await fly(ctx, "camera_stage_13");
  take_screen(ctx);
  const auto sheriff =
      co_await ctx.show_npc({"sheriff", {stand_at_end_of("tutorial_npc_track_stage_12.xml")}},
                            {.nofocus = true, .skipifexist = true});
  ctx.fader.set_click_action(fader_click);
  ctx.cursor.stop_and_hide_cursor();
  ctx.fader.grab_field();
  ctx.gating.allowed_state = qvn_object_state::state_idle;
  ctx.gating.allowed_tags.insert("crafting_item_button#sour_cream");
  {
    const auto factory_allowed = allow(ctx, factory_type);
    const auto queue_allowed = allow(ctx, "main_crafting_queue_button#sour_cream");
    // Not const, because it is ended by hand before the block closes.
    auto menu_allowed = allow(ctx, qvn_action::action_show_craft_menu);
    co_await order_sour_cream(ctx, texts, sheriff, factory);
    co_await hurry_sour_cream(ctx, texts, sheriff, factory);
    // The permission ends before the bubble and the tool are put away, so a tap on the factory
    // cannot bring the craft menu back while the product is being collected.
    menu_allowed.end();
    hide_bubble(ctx.engine);
    ctx.engine.tools().hide_active_tool();
    co_await collect_sour_cream(ctx, texts, sheriff, factory);
  }
  ctx.fire("sour_cream:change_barn");
  ctx.fader.set_hole_all();
  co_await wait_for(1.5s, "the sour cream to be stored");
  co_await ctx.wait_release_capture();
}

}  // namespace

// "*begin" and "*do" alternate in one bubble while the order is being placed; "*bubble" and
// "*second" belong to the steps for speeding up and collecting.
lesson brek_tutorial_stage_13() {
  return {"tutorial_stage_produce_sour_cream",
          {{"*begin", "Нажми на молокозавод, и появятся рецепты, по которым он работает. Выбери сметану."},
           {"*do", "Перетащи сметану в пустую ячейку, и производство начнётся."},
           {"*bubble",
            "Подожди, пока сметана будет готова, или ускорь её за баксы: нажми на завод, а затем на кнопку "
            "«Ускорить» рядом со сметаной."},
           {"*second",
            "Готовые товары выкладываются на особые места у завода. Нажми на сметану, чтобы забрать её."}},
          make_sour_cream};
}

}  // namespace brek
