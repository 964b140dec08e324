#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rewards.h"

namespace brek {

enum class shed_kind { none, barn, silo };

// One object type: an item, a crop, an animal, a building or a kind of NPC.
struct object_info {
  int type_id = 0;
  std::string type_name;
  std::string product_name;  // In the player's language, like `description`.
  std::string description;
  std::string shop_image_path;
  std::string model_path;
  std::string sex;
  shed_kind shed_department = shed_kind::none;
  int required_level = 0;
  int create_level = 0;  // The level at which a player can produce the item.
  int price_in_gold = 0;
  int price_in_coins = 0;
  int width = 0;  // In field cells.
  int height = 0;
  bool hidden = false;
  bool auto_complete_build = false;
  std::vector<std::string> inventory_item_types;
  std::vector<std::string> quest_tags;
  reward_list put_rewards;  // What putting the object costs and brings.

  bool has_inventory_item_type(std::string_view kind) const {
    return std::find(inventory_item_types.begin(), inventory_item_types.end(), kind) !=
           inventory_item_types.end();
  }
};

// Its records live as long as the engine.
class object_catalogue {
 public:
  virtual ~object_catalogue() = default;

  virtual const object_info* get_object_info_by_type_name(std::string_view type_name) const = 0;
  virtual const object_info* get_object_info_by_type_id(int type_id) const = 0;
  virtual bool is_crop(int type_id) const = 0;
};

}  // namespace brek
