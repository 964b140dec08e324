#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/rewards.h"

namespace brek {

// The orders by visitor kind. A negative quantity is the wanted item, any other a reward.
using npc_order_map = std::map<std::string, reward_list, std::less<>>;

class visitor_service {
 public:
  virtual ~visitor_service() = default;

  // A kind is in it exactly while the server holds an order for that visitor.
  virtual const npc_order_map& get_type_to_npc_info() const = 0;
  // A new visitor may be requested now.
  virtual bool allow_start_new_npc() const = 0;
  // How many visitor orders the player has been given so far.
  virtual int orders_counter() const = 0;
  // What the visitor says, in the player's language.
  virtual std::string get_npc_dlg_caption(std::string_view kind) const = 0;
};

struct npc_command_arguments {
  std::string kind;
  int room_id = 0;
};

struct brek_create_npc_with_order_command : npc_command_arguments {
  static constexpr std::string_view class_name = "brek_create_npc_with_order_command";
};

// Fulfils the visitor's order.
struct brek_to_deal_with_npc_command : npc_command_arguments {
  static constexpr std::string_view class_name = "brek_to_deal_with_npc_command";
};

// Refuses the visitor's order.
struct brek_remove_npc_with_order_command : npc_command_arguments {
  static constexpr std::string_view class_name = "brek_remove_npc_with_order_command";
};

}  // namespace brek
