/*
 * Holds a shop item over the field from `take` until its purchase is answered. `place_` marks the
 * tool as active and feeds both painters, and `sent_` freezes it between the drop and the answer.
 */
#include "standin/tools/buy_tool.h"

namespace brek::standin {

buy_tool::buy_tool(const tool_kit& kit, field_painter& painter) : kit_(kit) {
  painter.add_ground_mark([this](canvas& target) {
    if (place_) place_->paint(target);
  });
  painter.add_sprite_source([this, &painter](std::vector<sprite>& sprites) {
    // `place_` is tested first because `item_` is null until the first `take`. Flat items show
    // only their ground mark.
    if (!place_ || item_->type->data.flag_or("flat", false)) return;
    const cell_rect cells = place_->cells();
    sprites.push_back(painter.standing(item_->type->info.model_path, center_of(cells), cells.w * 1.15));
  });
}

void buy_tool::take(const shop_item& item) {
  if (is_active()) return;
  item_ = &item;
  place_.emplace(kit_, *item.placed);
}

void buy_tool::carry(screen_point finger) {
  if (is_in_hand()) place_->follow(finger);
}

void buy_tool::drop(screen_point finger) {
  if (!is_in_hand()) return;
  place_->follow(finger);
  if (!place_->is_possible()) {
    kit_.dialogs.show_tooltip(kit_.texts.load("*FarmNoPlace"), finger);
    return cancel();
  }
  sent_ = true;
  kit_.requests.buy(*item_, place_->position(), [this] {
    // Cleared first, since `cancel` does nothing while a purchase is under way.
    sent_ = false;
    cancel();
  });
}

void buy_tool::cancel() {
  if (!sent_) place_.reset();
}

}  // namespace brek::standin
