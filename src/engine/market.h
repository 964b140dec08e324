#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/callback.h"
#include "engine/object_info.h"
#include "engine/time.h"

namespace brek {

struct market_slot {
  int product_id = -1;  // Below 0 when the slot holds no goods.
  int count = 0;
  int price = 0;  // Coins for all the units together.
  bool is_buyed = false;
  std::string buyer_id;
  shed_kind shed_department = shed_kind::none;
};

// The market of the farm on view; a slot, counted from 0, is one box. The service charges or refuses each
// change by itself and reports it through `update_dialog`. Boxes and ads cost gold, goods cost coins. An
// `answered` callback runs once the server has answered, either way, and is dropped when nothing was sent.
class market_service {
 public:
  virtual ~market_service() = default;

  virtual int slot_count() const = 0;
  virtual std::optional<market_slot> get_slot_info(int slot) const = 0;
  // It holds goods, on sale or sold.
  virtual bool is_slot_busy(int slot) const = 0;
  // The level that a player needs to move between markets.
  virtual int min_level() const = 0;

  // Of one unit; below 0 for goods that cannot be sold.
  virtual double price_in_coins(const object_info& item) const = 0;
  virtual void add_product_to_slot(int slot, int type_id, int quantity, int total_price, bool advertise) = 0;
  // The slot shows free at once, so that a second tap finds nothing to collect.
  virtual void receive_reward_from_buyed_slot(int slot) = 0;
  // On a friend's market. The completion runs only when the goods were bought, and is dropped otherwise.
  virtual void buy_friend_slot(int slot, std::string_view owner_id, callback completion) = 0;

  // Whether the goods fit back into their shed.
  virtual bool is_cancel_available(int slot) const = 0;
  virtual int delete_slot_price() const = 0;
  virtual void remove_product_from_slot(int slot) = 0;

  // One more slot is bought, or granted at this many friends in the game.
  virtual int price_to_unlock() const = 0;
  virtual void try_to_add_slot(callback answered = {}) = 0;
  virtual int count_friends_to_unlock() const = 0;

  // From the order of an ad to its end, and from its appearance in the newspaper to its end.
  virtual bool is_advertising_slot(int slot) const = 0;
  virtual bool is_published_slot(int slot) const = 0;
  // How long an ad runs, and how much of that the slot's ad has left.
  virtual whole_seconds life_interval() const = 0;
  virtual whole_seconds get_adv_time(int slot) const = 0;
  virtual void advertise_slot(int slot) = 0;
  // The wait for the next free ad, which `adv_price` ends. The price may come with either sign.
  virtual whole_seconds get_time_to_start_adv() const = 0;
  virtual int adv_price() const = 0;
  // Ends the wait; `slot` is the box that the player looks after, when there is one.
  virtual void accelerate_adv_timer(std::optional<int> slot, callback answered = {}) = 0;

  bool is_free_ad_available() const { return get_time_to_start_adv() <= 0s; }
};

}  // namespace brek
