/*
 * Builds the server's departments and adds them to one list. add constructs a part and returns it,
 * so a part that others take in their constructors is added before them.
 */
#include "standin/server/boathouse.h"
#include "standin/server/construction.h"
#include "standin/server/experience.h"
#include "standin/server/gift_calendar.h"
#include "standin/server/goods_store.h"
#include "standin/server/market_hall.h"
#include "standin/server/name_registry.h"
#include "standin/server/neighbourhood.h"
#include "standin/server/newsroom.h"
#include "standin/server/order_book.h"
#include "standin/server/people.h"
#include "standin/server/production.h"
#include "standin/server/promotion_book.h"
#include "standin/server/quest_book.h"
#include "standin/server/railway.h"
#include "standin/server/server.h"
#include "standin/server/upgrades.h"
#include "standin/server/visitor_desk.h"

namespace brek::standin {

void add_departments(server& host, part_list& departments) {
  departments.add<people>(host);
  departments.add<neighbourhood>(host);
  departments.add<quest_book>(host);
  departments.add<goods_store>(host);
  // The shelf is an argument of the outer call, so it is constructed first and the promotion book
  // can be given it.
  departments.add<promotion_book>(host, departments.add<store_shelf>(host));
  departments.add<gift_calendar>(host);
  departments.add<upgrades>(host);
  departments.add<order_book>(host);
  departments.add<visitor_desk>(host);
  departments.add<market_hall>(host);
  departments.add<newsroom>(host);
  departments.add<boathouse>(host);
  departments.add<railway>(host);
  // Bound as a reference, not copied, since construction and experience keep a reference to the
  // rules beyond this function. The rules therefore have to be in the list before them and live as
  // long as they do.
  const auto& rules = departments.add<farm_rules>(host.data());
  departments.add<production>(host, rules);
  departments.add<construction>(host, rules);
  departments.add<experience>(host, rules);
  departments.add<name_registry>(host);
}

}  // namespace brek::standin
