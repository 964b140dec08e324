/*
 * Teaches the player to move a building with the milk factory as the example. After the sheriff's
 * speech a move_exercise takes over: event callbacks from the move tool set its flags, and its
 * run() loop reads them on each frame and shows the fitting demonstration. The lesson's quest
 * event goes out once the building stands on its target, or through skip_lesson when there is
 * nothing to move. A visitor who plays the sheriff is borrowed for the lesson and given back on
 * the way out.
 */
#include "tutorial/lessons/moving_lesson.h"

#include "engine/field_tools.h"
#include "engine/game_state.h"
#include "engine/scene_view.h"
#include "engine/widget.h"
#include "engine/windows.h"
#include "tutorial/lessons/missing_objects.h"
#include "tutorial/lessons/town_steps.h"
#include "tutorial/steps.h"
#include "tutorial/visitor_loan.h"

namespace brek {
namespace {

constexpr std::string_view building_type = "milk_factory";
constexpr std::string_view quest_event = "tutorial:put_to_rights";

struct cell_size {
  int width = 0;
  int height = 0;
};

// An object without info counts as 0 by 0 cells.
cell_size calculate_object_size(const field_object& object) {
  return object.info ? cell_size{object.info->width, object.info->height} : cell_size{};
}

// Follows the move tool, and shows what to do with it until the building stands on its new place.
class move_exercise : public tracked {
 public:
  // Keeps references to the tutorial and the texts, so both must outlive it. teach_moving makes it
  // as a temporary, which lives until its co_await has finished.
  move_exercise(tutorial& ctx, const lesson_texts& texts, const field_object& building,
                const npc_handle& sheriff)
      : ctx_(ctx),
        texts_(texts),
        building_id_(building.id),
        target_(move_target_of(building)),
        target_point_(ctx.engine.scene_view().field_point_to_screen(target_.middle)),
        bubble_(ctx.show_npc_bubble(
            sheriff, {.text = texts["*sheriff_message_tap_on_object_for_move"], .left = true})) {}

  // False when the building can no longer be moved.
  task<bool> run() {
    auto allowed = allow(ctx_, building_type, qvn_action::action_tool_move);
    // Has to come before the loop, which waits for flags that these callbacks set.
    bind_move_tool_events();
    while (!object_replaced_) {
      if (!is_movable()) {
        stop_demonstration();
        ctx_.arrow.destroy();
        co_return false;
      }
      // The flag is taken and cleared in one go, so a demonstration starts once for each request
      // and isn't restarted on every frame.
      if (std::exchange(demonstration_due_, false))
        move_tool_activated_ ? demonstrate_move_object() : demonstrate_tap_on_object();
      co_await next_frame("the building to reach its place");
    }

    leave_field_open();
    // The building is in place, so the permission to pick it up again ends here, before the last
    // tap is asked for.
    allowed.end();
    demonstrate_tap_on_any();
    // The state and not the event, which may have come already.
    while (move_tool_activated_) co_await next_frame("the move tool to end");
    stop_demonstration();
    co_return true;
  }

 private:
  void bind_move_tool_events() {
    bind("tutorial:edit_building_begin", &move_exercise::on_begin);
    bind("tutorial:edit_building_end", &move_exercise::on_end);
    bind("tutorial:edit_tool_touch_up", &move_exercise::on_touch_up);
  }

  // A callback runs once, so each event renews the other two.
  void bind(std::string_view event, void (move_exercise::*handler)()) {
    // The guard ties the callback to this object, which may be gone by the time an event comes.
    ctx_.events.set_event_callback(event, guard(*this, [this, handler] {
                                     (this->*handler)();
                                     bind_move_tool_events();
                                   }));
  }

  // The target's cells are opened only while the tool is active; on_end closes them if the
  // building hasn't been placed.
  void on_begin() {
    move_tool_activated_ = true;
    demonstration_due_ = true;
    stop_demonstration();
    ctx_.gating.add_enabled_cells(target_.place);
    ctx_.arrow.point_to(target_point_);
  }

  void on_end() {
    move_tool_activated_ = false;
    // After a successful move there is nothing more to demonstrate, and run() sees to the rest.
    if (object_replaced_) return;
    // The tool ended without success, so the loop goes back to showing the tap on the building.
    demonstration_due_ = true;
    ctx_.gating.clear_enabled_cells();
    ctx_.arrow.destroy();
  }

  void on_touch_up() {
    // Only the exact target counts. For a target at {10, 17}, letting go at {11, 17} cancels the
    // tool, and the exercise goes on.
    if (building().position != cell_position{target_.place.x, target_.place.y})
      return ctx_.engine.tools().cancel_edit_tool();
    object_replaced_ = true;
    ctx_.arrow.destroy();
  }

  void demonstrate_tap_on_object() {
    leave_field_open();
    bubble_.set_text(texts_["*sheriff_message_tap_on_object_for_move"]);
    stop_demonstration();
    // Read at each demonstration, since the building and the camera may have moved since the last
    // one.
    const screen_point center = screen_center(ctx_, building());
    ctx_.cursor.animate_tap_and_hold(ctx_.cursor.top_right_point_of(center), center);
  }

  void demonstrate_move_object() {
    bubble_.set_text(texts_["*sheriff_message_move"]);
    stop_demonstration();
    ctx_.cursor.animate_put(screen_center(ctx_, building()), target_point_);
  }

  void demonstrate_tap_on_any() {
    bubble_.set_text(texts_["*sheriff_message_tap_on_any"]);
    point_at(ctx_, ctx_.engine.windows().top_desktop().rect().center(), cursor_side::bottom_left);
  }

  void stop_demonstration() { ctx_.cursor.stop_and_hide_cursor(); }

  // Not on a friend's farm, which the player may have gone to while the sheriff walked in.
  bool is_movable() const {
    // Looked up by id, so a building that has been removed is noticed as well as a change of farm.
    return ctx_.engine.native().is_user_xml() && ctx_.engine.field().get_object_by_id(building_id_);
  }

  void leave_field_open() {
    ctx_.fader.activate(false);
    ctx_.fader.set_click_action(fader_click);
    ctx_.fader.grab_field();
  }

  // Found anew at each call rather than kept, as the object can vanish while the lesson waits.
  const field_object& building() const {
    const field_object* found = ctx_.engine.field().get_object_by_id(building_id_);
    if (!found) throw std::runtime_error("the building to be moved has gone");
    return *found;
  }

  tutorial& ctx_;
  const lesson_texts& texts_;
  const int building_id_;
  // Must stay declared before target_point_, whose initializer reads it.
  const move_target target_;
  const screen_point target_point_;
  npc_bubble bubble_;
  bool move_tool_activated_ = false;
  // Set once by on_touch_up and not taken back; it ends the loop in run().
  bool object_replaced_ = false;
  // True from the start, so the first pass of the loop already shows what to do.
  bool demonstration_due_ = true;
};

task<> teach_moving(tutorial& ctx, const lesson_texts& texts) {
  ctx.events.add(fader_click);
  const auto factories = ctx.get_objects(building_type);
  if (factories.empty()) co_return skip_lesson(ctx, building_type, quest_event);

  // Taken before the sheriff is asked for, so a visitor of that kind is free to play him.
  const visitor_loan loan = co_await borrow_visitor(ctx, "sheriff");
  const auto sheriff = co_await walk_in(ctx,
                                        {.type = "sheriff",
                                         .show = {stand_at_end_of("tutorial_npc_track_stage_65.xml", "move")},
                                         .go_out = {walk_along("npc_track_out.xml")}},
                                        "camera_stage_65");
  co_await bring_into_view(ctx, factories.front());
  ctx.fader.activate(true);
  ctx.fader.set_click_action(fader_click);
  co_await say(ctx, {"sheriff", texts["*sheriff_message"]});

  // Without the move the quest stays open, and the lesson comes again at home.
  if (!co_await move_exercise(ctx, texts, factories.front(), sheriff).run()) {
    // Here the sheriff doesn't walk off first: the visitor gets his own life back at once.
    loan.give_back_and_resume();
    co_return skip_lesson(ctx, building_type, quest_event);
  }

  ctx.fader.activate(true);
  ctx.fire(quest_event);
  co_await say(ctx, {"sheriff", texts["*sheriff_message_pigs"]});
  // A visitor comes back once he is off the farm, since his order still stands.
  sheriff->do_action(npc_action::go_out, [loan] { loan.give_back_and_resume(); });
}

}  // namespace

// The target is as large as the building and leaves one free row between the two. A building of 3
// by 2 cells at {10, 20} gets y = 20 - 2 - 1 = 17, so its place is {10, 17, 3, 2}, rows 17 and 18,
// with row 19 free. The middle is {10 + 1.5, 17 + 1} = {11.5, 18}.
move_target move_target_of(const field_object& building) {
  const auto [w, h] = calculate_object_size(building);
  const auto [px, py] = building.position;
  return {{px, py - h - 1, w, h}, {px + w / 2.0, py - h - 1 + h / 2.0}};
}

lesson brek_tutorial_stage_65() {
  return {"tutorial_stage_put_to_rights",
          {{"*sheriff_message",
            "Пора навести порядок! Я покажу, как передвигать и поворачивать постройки на ранчо.\n"
            "(Нажми, чтобы продолжить)"},
           {"*sheriff_message_tap_on_object_for_move",
            "Нажми на здание и держи, пока стрелка не заполнится и под ним не появится рамка."},
           {"*sheriff_message_move", "Теперь перетащи молокозавод на приготовленное место."},
           {"*sheriff_message_tap_on_any", "Коснись поля в любом месте, чтобы закрепить постройку."},
           {"*sheriff_message_pigs",
            "Развивай ферму: каждый уровень открывает новые растения и животных. Чаще выполняй заказы и "
            "помогай соседям!\n(Нажми, чтобы продолжить)"}},
          teach_moving};
}

}  // namespace brek
