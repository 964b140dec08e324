#pragma once

#include "standin/tools/placement.h"

namespace brek::standin {

// Carries an item from the shop to the field. Nothing is paid until it is dropped on a possible place.
class buy_tool : public part {
 public:
  buy_tool(const tool_kit& kit, field_painter& painter);

  void take(const shop_item& item);
  void carry(screen_point finger);
  void drop(screen_point finger);
  void cancel();

  // From `take` until the server has answered.
  bool is_active() const { return place_.has_value(); }

 private:
  bool is_in_hand() const { return is_active() && !sent_; }

  const tool_kit& kit_;
  const shop_item* item_ = nullptr;
  std::optional<placement> place_;
  bool sent_ = false;
};

}  // namespace brek::standin
