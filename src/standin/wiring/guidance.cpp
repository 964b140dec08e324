#include "standin/wiring/guidance.h"

#include "standin/guidance/cursor_node.h"
#include "standin/guidance/guide.h"
#include "standin/scene/farm_loader.h"
#include "standin/server/server.h"
#include "standin/windows/layout_factory.h"

namespace brek::standin {

void add_guidance(const assembly& with) {
  auto& guidance = with.parts.add<guide, guidance_factory>(with.host.data().bundle(), with.get<camera>());
  with.get<farm_loader>().on_farm_shown([&guidance] { guidance.end_flight(); });
  with.get<layout_factory>().add_class("cursor",
                                       [](node& parent) -> node& { return parent.add<cursor_node>(); });
}

}  // namespace brek::standin
