#pragma once

#include "engine/visitors.h"
#include "standin/server/quest_book.h"

namespace brek::standin {

// Makes up the visitors' orders from "visitors.json", and settles or drops them.
class visitor_desk : public part {
 public:
  explicit visitor_desk(server& host);

  bool expects_visitor() const;

  npc_order_map orders;
  int orders_counter = 0;
  milliseconds next_visit;         // In server time.
  by_name<std::string> line_keys;  // Of what each kind of visitor says.

 private:
  bool create(const npc_command_arguments& command);
  bool deal(const npc_command_arguments& command);
  bool remove(const npc_command_arguments& command);

  const object_info* choose_goods();

  server& server_;
  const quest_book& quests_;
  milliseconds pause_;
  std::vector<const object_info*> goods_;
};

}  // namespace brek::standin
