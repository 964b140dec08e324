/*
 * Adds the orders board and the announcer that is built on it. The announcer hears of each farm
 * that is shown, and a tap on the board opens the orders dialog.
 */
#include "standin/wiring/orders.h"

#include "standin/client/board_announcer.h"
#include "standin/client/orders_board_client.h"
#include "standin/scene/farm_loader.h"
#include "standin/scene/farm_view.h"
#include "standin/scene/field_input.h"

namespace brek::standin {

void add_orders(const assembly& with) {
  auto& field = with.get<field_mirror>();
  auto& game = with.get<game_host>();
  auto& board = with.parts.add<orders_board_client, orders_board_service>(
      with.host.get<order_book>(), with.get<server_link>(), with.get<localization>(), with.get<farm_view>(),
      game);
  auto& announcer = with.parts.add<board_announcer>(board, field, game);
  with.get<farm_loader>().on_farm_shown([&announcer] { announcer.on_farm_shown(); });

  with.get<field_input>().set_object_action(
      "orders_board", [&field, &dialogs = with.get<dialog_service>()](const field_object&) {
        // The state is checked at each tap, because the same action also stays set while another
        // farm is shown.
        if (field.is_home()) dialogs.show_orders_dialog();
      });
}

}  // namespace brek::standin
