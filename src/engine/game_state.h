#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object_info.h"
#include "engine/time.h"

namespace brek {

using item_types = std::vector<const object_info*>;

// The player, their storage, and whose farm is on view.
class game_state {
 public:
  virtual ~game_state() = default;

  virtual const std::string& user_id() const = 0;
  virtual int room_id() const = 0;
  virtual int level() const = 0;
  virtual int coins() const = 0;
  virtual int gold() const = 0;
  virtual const std::string& player_farm_name() const = 0;

  // The farm on view. A visit starts the loader; the owner changes once the other farm has loaded.
  virtual const std::string& owner_id() const = 0;
  virtual const std::string& farm_name() const = 0;
  virtual bool is_user_xml() const = 0;  // It is the player's own.
  virtual bool loader_active() const = 0;
  virtual void visit_friend(std::string_view user_id) = 0;
  virtual void back_home() = 0;

  // Units that the player holds, in whichever shed.
  virtual int get_barn_items_count_by_type_id(int type_id) const = 0;
  virtual int shed_quantity(shed_kind shed) const = 0;
  virtual int get_barn_capacity_by_shed_department(shed_kind shed) const = 0;
  // The item types that a shed can hold, and those that it does hold; none without storage data.
  virtual std::optional<item_types> shed_items(shed_kind shed) const = 0;
  virtual std::optional<item_types> shed_items_in_stock(shed_kind shed) const = 0;

  // The price in gold of skipping so much waiting.
  virtual int get_cost_accelerate(milliseconds time_left) const = 0;
};

}  // namespace brek
