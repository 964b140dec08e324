/*
 * Moves an object of the player's own field by grabbing the field's input between `lift` and
 * `end`. Drags shift only what is shown, and a tap either sends the new position or gives up. Once
 * sent, drags, taps and `cancel` are ignored until the answer calls `end`.
 */
#include "standin/tools/move_tool.h"

namespace brek::standin {

move_tool::move_tool(const tool_kit& kit, field_painter& painter) : kit_(kit) {
  painter.add_ground_mark([this](canvas& target) {
    if (place_) place_->paint(target);
  });
}

bool move_tool::lift(const field_object& object) {
  const object_type& type = *kit_.books_of(object).type;
  if (!kit_.field.is_home() || !kit_.rules.is_movable(type)) return false;
  if (!kit_.gate.allows(object, qvn_action::action_tool_move)) return false;
  // Kept as a copy, whose position `on_tap` later compares with the new one.
  lifted_ = object;
  place_.emplace(kit_, type, object.position, object.id);
  kit_.input.grab = this;
  kit_.quests.fire_quest_event("tutorial:edit_building_begin", 1);
  return true;
}

void move_tool::on_drag(screen_point finger) {
  if (sent_ || !kit_.gate.allows(lifted_, qvn_action::action_tool_move)) return;
  carried_ = true;
  const cell_position before = place_->position();
  place_->follow(finger);
  // The field is told only when the finger reaches another cell.
  if (place_->position() != before) kit_.field.show_moved(lifted_.id, place_->position());
}

void move_tool::on_drag_end() {
  // Reports the end only if a drag was accepted, and resets the flag for the next one.
  if (std::exchange(carried_, false)) kit_.quests.fire_quest_event("tutorial:edit_tool_touch_up", 1);
}

void move_tool::on_tap() {
  if (sent_) return;
  // An unchanged or impossible place ends the move without a request.
  if (place_->position() == lifted_.position || !place_->is_possible()) return end();
  sent_ = true;
  kit_.requests.move(lifted_.id, place_->position(), [this] { end(); });
}

void move_tool::cancel() {
  if (is_active() && !sent_) end();
}

void move_tool::end() {
  place_.reset();
  carried_ = sent_ = false;
  kit_.input.grab = nullptr;
  kit_.field.end_move();
  kit_.quests.fire_quest_event("tutorial:edit_building_end", 1);
}

}  // namespace brek::standin
