#pragma once

#include "standin/server/server.h"

namespace brek::standin {

// Sells missing goods for gold. They are used at once, so they need no room in a shed.
class goods_store : public part {
 public:
  explicit goods_store(server& host);

 private:
  bool sell(const brek_create_items_command& command);

  server& server_;
};

}  // namespace brek::standin
