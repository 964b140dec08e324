#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/callback.h"
#include "engine/geometry.h"
#include "engine/time.h"

namespace brek {

// A box's help key is this and its slot id.
inline constexpr std::string_view LOCOMOTIVE_HELP_PREFIX = "locomotive_slot:";
inline constexpr int MAX_HELP_REQUEST_COUNT = 3;

enum class locomotive_state { loading, away };
enum class slot_state { empty = 0, filled_by_owner = 1, filled_by_friend = 2 };
enum class help_status { asked = 0, helped = 1 };

// 0 counts as none.
struct locomotive_rewards {
  int exp = 0;
  int coins = 0;
  int rating = 0;
};

struct locomotive_slot {
  std::string id;  // Unique within the train.
  slot_state state = slot_state::empty;
  std::string helper_id;  // The friend who filled it.
};

// One wagon. The quantity and the rewards are those of one box.
struct locomotive_order {
  int item_id = 0;
  int quantity = 0;
  locomotive_rewards rewards;
  std::vector<locomotive_slot> slots;
};

// By wagon, counted from 1.
using locomotive_orders = std::map<int, locomotive_order>;

struct locomotive_record {
  std::optional<locomotive_state> state;
  // In server time: the departure deadline while the train is being loaded, else the next arrival.
  std::optional<seconds> process_end;
  std::optional<locomotive_rewards> rewards;  // For sending the whole train.
  locomotive_orders orders;
};

struct help_record {
  std::optional<help_status> status;
  std::string helper_id;
};

using help_records = std::map<std::string, help_record, std::less<>>;

// The train of the farm on view.
class locomotive_service {
 public:
  virtual ~locomotive_service() = default;

  // None on a farm without a platform.
  virtual std::optional<locomotive_record> get_locomotive_data() const = 0;
  // By help key. There may be keys of other things than boxes.
  virtual help_records get_help_data() const = 0;
};

// How the engine drives the train actor. A field reset drops the callbacks that have not run.
class train_hooks {
 public:
  virtual ~train_hooks() = default;

  // Both wait for the model to load; a later request replaces one that is waiting, callback and all.
  virtual void run_train_in(callback on_stopped) = 0;
  virtual void run_train_out(callback on_gone) = 0;
  virtual void move_train_to_station() = 0;
  virtual bool is_train_on_station() const = 0;
  // None while there is no locomotive.
  virtual std::optional<world_position> get_train_ph_world_position(std::string_view placeholder) const = 0;
};

// Parameters of `ui_platform_dlg` and of `ui_platform_arrival_dlg`: the ranges of their bars.
struct platform_params {
  seconds offer_length{};
};

struct platform_arrival_params {
  seconds cooldown_time{};
};

struct brek_locomotive_complete_slot_command {
  static constexpr std::string_view class_name = "brek_locomotive_complete_slot_command";
  std::string slot_id;
  int room_id = 0;
};

struct brek_help_friend_command_locomotive {
  static constexpr std::string_view class_name = "brek_help_friend_command_locomotive";
  std::string help_key;
  std::string owner_id;
  int room_id = 0;
};

// These two are always sent with the argument 0.
struct brek_locomotive_send_train_command {
  static constexpr std::string_view class_name = "brek_locomotive_send_train_command";
  int argument = 0;
};

struct brek_locomotive_accelerate_train_command {
  static constexpr std::string_view class_name = "brek_locomotive_accelerate_train_command";
  int argument = 0;
};

}  // namespace brek
