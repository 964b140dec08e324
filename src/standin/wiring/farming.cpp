/*
 * Builds the tools and the shop on one shared kit, then hooks them to the painter, the field input
 * and the farm loader. The order counts: the tools need the kit, the shop needs the buy tool, and
 * the HUD controls need both the shop and the tool manager.
 */
#include "standin/wiring/farming.h"

#include "standin/hud/hud_controls.h"
#include "standin/scene/farm_loader.h"
#include "standin/tools/tool_manager.h"
#include "standin/windows/grip_node.h"

namespace brek::standin {

void add_farming(const assembly& with) {
  auto& windows = with.get<screen>();
  auto& painter = with.get<field_painter>();
  with.get<layout_factory>().add_class("grip", [](node& parent) -> node& { return parent.add<grip_node>(); });
  with.parts.add<farm_requests>(with.host, with.get<server_link>(), windows, with.get<engine_dialogs>(),
                                with.get<localization>(), with.get<camera>(), with.get<farm_view>());

  const auto& kit = with.parts.add<tool_kit>(with.host, with.parts);
  auto& multi = with.parts.add<multi_tool>(kit);
  auto& buy = with.parts.add<buy_tool>(kit, painter);
  auto& move = with.parts.add<move_tool>(kit, painter);
  auto& tools = with.parts.add<tool_manager, field_tools>(kit.view, multi, buy, move);
  auto& shop = windows.desktop().add<shop_node>(kit, buy);
  with.parts.add<hud_controls, hud_service>(kit, shop, tools);
  painter.add_sprite_source([&kit](std::vector<sprite>& sprites) { add_work_marks(kit, sprites); });

  kit.input.work_on = [&multi](const field_object& object) { return multi.tap(object); };
  kit.input.lift = [&move](const field_object& object) { return move.lift(object); };
  // A touch on the field closes the bubble in any case, but leaves the shop open while the gate
  // needs a hold.
  kit.input.on_touched = [&kit, &multi, &shop] {
    multi.close_bubble();
    if (!kit.gate.needs_hold()) shop.close();
  };
  // No active tool, selection or open shop is carried over from one farm to the next.
  with.get<farm_loader>().on_farm_shown([&tools, &shop] {
    tools.hide_active_tool();
    tools.clear_object_selection();
    shop.close();
  });
}

}  // namespace brek::standin
