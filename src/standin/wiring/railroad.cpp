/*
 * Adds the railway's services, the "perspective" class for layouts and the train dispatcher. Both
 * the engine dialogs and a tap on the platform open the platform dialog through the dispatcher.
 * The dispatcher is built with the dialogs, so their opener can be set only after it.
 */
#include "standin/wiring/railroad.h"

#include "standin/client/railway_agent.h"
#include "standin/scene/farm_loader.h"
#include "standin/scene/field_input.h"
#include "standin/scene/train_dispatcher.h"
#include "standin/windows/perspective_node.h"

namespace brek::standin {

void add_railroad(const assembly& with) {
  auto& books = with.host.get<railway>();
  auto& field = with.get<field_mirror>();
  auto& dialogs = with.get<engine_dialogs>();
  with.parts.add<railway_agent, locomotive_service, request_service>(books, field, with.get<server_link>());
  with.get<layout_factory>().add_class("perspective",
                                       [](node& parent) -> node& { return parent.add<perspective_node>(); });

  auto& dispatcher = with.parts.add<train_dispatcher>(books, field, dialogs, with.get<game_host>());
  with.get<farm_loader>().on_farm_shown([&dispatcher] { dispatcher.on_farm_shown(); });
  dialogs.platform_opener = [&dispatcher] { dispatcher.open_platform_dialog(); };
  with.get<field_input>().set_object_action(
      "platform", [&dispatcher, &dialogs, &view = with.get<camera>()](const field_object& platform) {
        // A false result means that the dialog is unavailable; the tooltip then appears at the
        // middle of the platform's present place on the screen.
        if (!dispatcher.open_platform_dialog())
          dialogs.show_unavailable_tooltip(view.get_screen_rect(platform).center());
      });
}

}  // namespace brek::standin
