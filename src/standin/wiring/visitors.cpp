/*
 * Adds the visitor service, built on the host's visitor desk and the string table.
 */
#include "standin/wiring/visitors.h"

#include "standin/client/visitor_orders.h"

namespace brek::standin {

void add_visitors(const assembly& with) {
  with.parts.add<visitor_orders, visitor_service>(with.host.get<visitor_desk>(), with.get<string_table>());
}

}  // namespace brek::standin
