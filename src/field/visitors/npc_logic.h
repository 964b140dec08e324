#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/game_controller.h"
#include "core/ui_utils.h"
#include "engine/networks.h"
#include "engine/rewards.h"
#include "field/level_crossing.h"
#include "field/visitors/npc_visual.h"

namespace brek {

// Keeps the visitors on the player's own farm in step with the orders that the server holds.
class visitor_manager : public tick_actor {
 public:
  visitor_manager(ui_utils& ui, level_crossing& crossing)
      : ui_(ui), services_(ui.engine()), crossing_(crossing) {}

  void process() override;
  // Those who are walking out finish their way.
  void reset() override;

  // The visitor of a kind from its showing until it starts to walk out, and the latest one that walks out.
  ref<visitor_visual> npc_visual(std::string_view kind) const { return find(present_, kind); }
  ref<visitor_visual> move_out_visual(std::string_view kind) const { return find(leaving_, kind); }

  // False while a request for a visitor is under way, and for a while after one has failed.
  bool may_request() const;
  // Asks the server for a visitor of this kind, unless it is there or has an order already.
  void create_new_npc(std::string_view kind);
  // The visitor and its order must exist.
  void show_dialog(std::string_view kind);
  void accept_current_order(const std::string& kind);
  void remove_current_order(const std::string& kind);

  const npc_configs configs;

 private:
  using visitors = std::vector<std::unique_ptr<visitor_visual>>;

  static ref<visitor_visual> find(const visitors& among, std::string_view kind);

  void free_removed();
  void follow_network();
  void control_crossing();
  bool has_room() const;
  bool restore_npc();
  bool is_free(std::string_view kind) const;
  std::string_view select_new_npc_type() const;
  int select_place() const;
  void show_npc(std::string_view kind, bool immediate);
  void move_out_npc(std::string_view kind, bool success);
  reward_list get_active_order_rewards(std::string_view kind) const;

  ui_utils& ui_;
  services& services_;
  level_crossing& crossing_;
  visitors present_;
  visitors leaving_;  // Oldest first.
  bool any_removed_ = false;
  bool processing_locked_ = false;
  std::optional<milliseconds> processing_locked_by_time_;
  network_id network_ = network_id::none;
};

}  // namespace brek
