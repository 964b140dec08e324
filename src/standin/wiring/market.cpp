/*
 * Adds the market service and lets a tap on the market open its dialog.
 */
#include "standin/wiring/market.h"

#include "standin/client/market_counter.h"
#include "standin/scene/field_input.h"
#include "standin/windows/engine_dialogs.h"

namespace brek::standin {

void add_market(const assembly& with) {
  auto& dialogs = with.get<engine_dialogs>();
  with.parts.add<market_counter, market_service>(with.host, with.get<server_link>(), with.get<game_state>(),
                                                 dialogs);
  // The action does not ask whose farm is shown, so it opens the dialog away from home too.
  with.get<field_input>().set_object_action("market",
                                            [&dialogs](const field_object&) { dialogs.open("ui_market"); });
}

}  // namespace brek::standin
