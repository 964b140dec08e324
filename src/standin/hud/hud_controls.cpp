/*
 * Adds the shop button to the HUD and carries out the switches for blinking and for locking the
 * HUD. The layout "ui_main" must be on the desktop before the constructor runs, since it is looked
 * up there and used without a test.
 */
#include "standin/hud/hud_controls.h"

namespace brek::standin {

hud_controls::hud_controls(const tool_kit& kit, shop_node& shop, field_tools& tools)
    : kit_(kit),
      shop_(shop),
      root_(*kit.windows.desktop().find_child("ui_main")),
      shop_button_(*kit.layouts.create_from_resource("button_shop", root_)) {
  shop_button_.touch().action = [this, &tools] {
    tools.hide_active_tool();
    shop_.open();
    kit_.quests.fire_quest_event("button_shop:click", 1);
  };
}

void hud_controls::set_friends_button_blinking(bool blinking) {
  // Looked up at each call, and a missing button is passed over.
  if (const auto button = kit_.windows.desktop().find_child("button_friends"))
    node_of(*button).blinks = blinking;
}

void hud_controls::set_lock_ui_out(bool locked) {
  root_.set_visible(!locked);
  if (locked) shop_.close();
}

void hud_controls::update(milliseconds) { shop_button_.set_visible(kit_.field.is_home()); }

}  // namespace brek::standin
