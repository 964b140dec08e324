/*
 * Adds the boatman service, built on the host's boathouse and the server link.
 */
#include "standin/wiring/boatman.h"

#include "standin/client/boatman_agent.h"

namespace brek::standin {

void add_boatman(const assembly& with) {
  with.parts.add<boatman_agent, boatman_service>(with.host.get<boathouse>(), with.get<server_link>());
}

}  // namespace brek::standin
