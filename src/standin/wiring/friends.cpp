/*
 * Adds the neighbour service and the friends panel, and hands the panel a callback that opens the
 * friends hub. The hub's parameters are put together each time it opens, so the network and the
 * prices are those of that moment.
 */
#include "standin/wiring/friends.h"

#include "engine/add_friends_params.h"
#include "standin/client/neighbour_manager.h"
#include "standin/hud/friends_panel.h"
#include "standin/windows/engine_dialogs.h"
#include "standin/windows/screen.h"

namespace brek::standin {
namespace {

add_friends_params hub_params(network_service& networks, const neighbourhood& book) {
  // Makes one callback for each network. The inner lambda copies the id, because the parameter is
  // gone by the time the callback runs.
  const auto sign_in = [&networks](network_id network) {
    return [&networks, network] { networks.connect_to(network); };
  };
  // Any network but Facebook itself is reported as "other", the Facebook guest included. The wait
  // is rounded up, so a started unit counts in full.
  return {.current_network = networks.current_network() == network_id::facebook ? "facebook" : "other",
          .connect_to_facebook = sign_in(network_id::facebook),
          .connect_to_gamecenter = sign_in(network_id::game_center),
          .connect_to_google_service = sign_in(network_id::google_play_services),
          .connect_to_guest = sign_in(network_id::facebook_guest),
          .buddies_limit_increase_cost = book.slot_price,
          .buddies_suggestion_cost = book.skip_price,
          .buddies_suggestion_timeout = rounded_up(book.cool_down)};
}

}  // namespace

void add_friends(const assembly& with) {
  auto& book = with.host.get<neighbourhood>();
  auto& networks = with.get<network_service>();
  with.parts.add<neighbour_manager, neighbour_service>(book, with.get<server_link>(),
                                                       with.get<friend_directory>(), with.get<screen>());

  const auto open_hub = [&dialogs = with.get<engine_dialogs>(), &networks, &book] {
    dialogs.open("ui_add_friends", hub_params(networks, book));
  };
  with.parts.add<friends_panel>(with.get<screen>(), with.get<layout_factory>(), with.get<game_state>(),
                                networks, with.get<quest_service>(), with.host.get<people>(),
                                with.get<tutorial_gate>(), with.get<engine_dialogs>(), open_hub);
}

}  // namespace brek::standin
