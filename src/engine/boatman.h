#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/callback.h"
#include "engine/geometry.h"
#include "engine/rewards.h"
#include "engine/time.h"

namespace brek {

inline constexpr int hire_option_count = 3;
inline constexpr int goods_box_count = 3;

// One box of the goods that the boatman has found.
struct boatman_group {
  int count = 0;
  int price = 0;  // In coins.

  friend bool operator==(const boatman_group&, const boatman_group&) = default;
};

struct boatman_record {
  int search_product_id = 0;  // The item that he searches or has found; 0 or less for none.
  std::array<std::optional<boatman_group>, goods_box_count> groups;

  // None for an invalid box.
  std::optional<boatman_group> get_group(int index) const {
    return groups.at(static_cast<std::size_t>(index));
  }

  friend bool operator==(const boatman_record&, const boatman_record&) = default;
};

// The boatman's state on the player's farm. Hire options and goods boxes count from 0.
class boatman_service {
 public:
  virtual ~boatman_service() = default;

  virtual bool allow_start_boatman_npc() const = 0;
  // The player level that he needs.
  virtual int level() const = 0;
  virtual std::optional<boatman_record> boatman_info() const = 0;

  // Written by the actor: the boat is not moored, and the pictures of the bubble last shown.
  virtual bool is_out() const = 0;
  virtual void set_is_out(bool out) = 0;
  virtual void set_bubble_icons(std::string_view bubble_bg_icon, std::string_view bubble_thought_icon) = 0;

  virtual bool is_hire() const = 0;
  virtual whole_seconds hire_time() const = 0;
  virtual bool is_have_promo() const = 0;
  virtual int hire_days(int option) const = 0;
  virtual int hire_price(int option) const = 0;
  // The promotional price in gold. This one takes the option counted from 1.
  virtual std::optional<int> promotion(int number) const = 0;
  virtual reward_list get_hire_cost(int option) const = 0;

  // Above 0 while he rests.
  virtual whole_seconds time_to_free_search() const = 0;
  virtual int get_speedup_cost() const = 0;
  // `answered` runs once the server has answered, either way.
  virtual void boatman_speed_up(callback answered) = 0;

  // `done` runs on a later frame, once the search has begun; never for a search that was refused.
  virtual void search_product(int type_id, callback done) = 0;
  virtual bool is_product_found() const = 0;
  virtual void cancel_product(int type_id) = 0;
  virtual reward_list get_buy_cost(int box) const = 0;

  // A bought box waits to be collected.
  virtual bool reward_ready() const = 0;
  virtual std::string_view get_reward_type() const = 0;
  virtual bool check_empty_slot_for_reward() const = 0;
  virtual reward_list get_product_obtained_rewards() const = 0;
};

// What the engine asks the boatman actor. There are no positions while he is not on the field.
class boatman_hooks {
 public:
  virtual ~boatman_hooks() = default;

  virtual std::optional<world_position> get_world_position() const = 0;
  virtual std::optional<world_position> get_camera_position() const = 0;
  virtual std::optional<world_position> get_boat_camera_position() const = 0;
};

struct brek_boatman_hire_command {
  static constexpr std::string_view class_name = "brek_boatman_hire_command";
  int days = 0;
  int room_id = 0;
};

struct brek_boatman_buy_product_command {
  static constexpr std::string_view class_name = "brek_boatman_buy_product_command";
  int box_number = 0;  // From 1.
  int room_id = 0;
};

struct brek_boatman_product_obtained_command {
  static constexpr std::string_view class_name = "brek_boatman_product_obtained_command";
  int room_id = 0;
};

}  // namespace brek
