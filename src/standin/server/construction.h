#pragma once

#include "standin/server/farm_rules.h"
#include "standin/server/server.h"

namespace brek::standin {

// What stands where: purchases, moves, and build sites from their put to the finished building.
class construction : public part {
 public:
  construction(server& host, const farm_rules& rules);

  bool put(int site_id);
  // The building takes the site's place and keeps its id.
  bool complete(int site_id);
  bool buy(const shop_item& item, cell_position at);
  bool move(int object_id, cell_position to);

  // Built or being built.
  int owned(const shop_item& item) const;
  // `moved_id` names an object that is not in its own way.
  bool has_place(const object_type& type, cell_position at, int moved_id = 0) const;

  void update(milliseconds elapsed) override;

 private:
  void advance(farm_object& site);

  server& server_;
  const farm_rules& rules_;
};

}  // namespace brek::standin
