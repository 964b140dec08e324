#pragma once

#include "engine/hud.h"
#include "standin/parts.h"
#include "standin/resources/content.h"

namespace brek::standin {

struct recipe {
  const object_type* product = nullptr;
  reward_list costs;
  int count = 1;
  int exp = 0;
  milliseconds time{};

  const std::string& name() const { return product->info.type_name; }
  reward_list gains() const { return {{name(), count}, {"exp", exp}}; }
};

enum class producer_kind { plot, animal, factory };

struct producer {
  producer_kind kind{};
  std::vector<recipe> recipes;
  const object_type* home = nullptr;  // Where an animal has to stand.

  const recipe* recipe_for(const object_type* product) const;
};

struct site_plan {
  const object_type* building = nullptr;
  milliseconds time{};
  bool is_ruin = false;  // Its repair starts on a tap, without a confirmation.
};

struct shop_item {
  const object_type* type = nullptr;
  const object_type* placed = nullptr;  // The type itself or its build site. Putting it is the price.
  qvn_shop_category category{};
  int limit = 0;
};

// What can be grown, made, built and bought, from "farming.json".
class farm_rules : public part {
 public:
  explicit farm_rules(const content& data);

  const producer* producer_of(const object_type& type) const;
  const site_plan* plan_of(const object_type& site) const;
  const std::vector<shop_item>& shop() const { return shop_; }
  bool is_movable(const object_type& type) const;
  // The cells are farmland, and no road or path crosses them.
  bool is_open_land(cell_rect cells) const;
  // The experience that leads from this level to the next.
  int exp_to_leave(int level) const;

 private:
  std::map<const object_type*, producer> producers_;
  std::map<const object_type*, site_plan> sites_;
  std::vector<shop_item> shop_;
  std::vector<const object_type*> movable_;
  cell_rect land_;
  std::vector<cell_rect> kept_free_;
  std::vector<int> levels_;
};

}  // namespace brek::standin
