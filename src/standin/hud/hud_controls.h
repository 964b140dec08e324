#pragma once

#include "engine/field_tools.h"
#include "standin/hud/shop_node.h"

namespace brek::standin {

// The HUD's shop button, and the switches that the game layer has on the HUD.
class hud_controls : public part, public hud_service {
 public:
  hud_controls(const tool_kit& kit, shop_node& shop, field_tools& tools);

  void set_shop_button_blinking(bool blinking) override { node_of(shop_button_).blinks = blinking; }
  void set_friends_button_blinking(bool blinking) override;
  void set_lock_ui_out(bool locked) override;
  void setup_last_open_category(qvn_shop_category category) override { shop_.last_open_category = category; }

  void update(milliseconds elapsed) override;

 private:
  const tool_kit& kit_;
  shop_node& shop_;
  widget& root_;
  widget& shop_button_;
};

}  // namespace brek::standin
