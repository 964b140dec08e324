#pragma once

#include <set>

#include "standin/client/server_link.h"
#include "standin/resources/localization.h"
#include "standin/scene/farm_view.h"
#include "standin/server/farm_rules.h"
#include "standin/windows/engine_dialogs.h"

namespace brek::standin {

// Sends the player's work on the field to the server, and shows what came of it or why it was refused. The
// requests are named "produce", "collect", "speed_up", "put", "complete", "buy" and "move". An object has one
// under way at most.
class farm_requests : public part {
 public:
  farm_requests(server& host, server_link& link, screen& windows, engine_dialogs& dialogs,
                localization& texts, const camera& view, farm_view& drops)
      : server_(host),
        link_(link),
        screen_(windows),
        dialogs_(dialogs),
        texts_(texts),
        camera_(view),
        drops_(drops) {}

  void produce(const field_object& object, const recipe& wanted);
  void collect(const field_object& object);
  void speed_up(const field_object& object);
  void put(const field_object& site);
  void complete(const field_object& site);
  // `answered` runs after a refusal too.
  void buy(const shop_item& item, cell_position at, callback answered);
  void move(int object_id, cell_position to, callback answered);

  bool is_waiting() const { return !waiting_.empty(); }
  // Names what the player lacks of these costs; answers whether there is anything.
  bool tell_shortage(const reward_list& costs, screen_point at);

 private:
  void send(std::string_view name, const field_object& object, std::function<bool()> book,
            const reward_list& changes, callback refused = {});

  server& server_;
  server_link& link_;
  screen& screen_;
  engine_dialogs& dialogs_;
  localization& texts_;
  const camera& camera_;
  farm_view& drops_;
  std::set<int> waiting_;
};

}  // namespace brek::standin
