/*
 * Answers the game layer's questions about the player and the farm on view by asking their sources
 * at each call. The player's level, money and stock come from the home farm, while owner_id and
 * farm_name follow what the field shows, so the two differ during a visit. Moving between farms is
 * handed to the loader.
 */
#pragma once

#include "engine/game_state.h"
#include "standin/resources/localization.h"
#include "standin/scene/farm_loader.h"
#include "standin/scene/field_mirror.h"
#include "standin/server/server.h"

namespace brek::standin {

class player_state : public part, public game_state {
 public:
  player_state(server& host, const localization& types, field_mirror& field, farm_loader& loader)
      : home_(host.home()), types_(types), field_(field), loader_(loader) {}

  const std::string& user_id() const override { return home_.owner_id; }
  int room_id() const override { return server::room_id; }
  int level() const override { return home_.level; }
  // Coins and gold are entries in the home farm's counts, like any barn item.
  int coins() const override { return home_.count("coins"); }
  int gold() const override { return home_.count("gold"); }
  const std::string& player_farm_name() const override { return home_.name; }

  const std::string& owner_id() const override { return field_.shown().owner_id; }
  const std::string& farm_name() const override { return field_.shown().name; }
  bool is_user_xml() const override { return field_.is_home(); }
  bool loader_active() const override { return loader_.is_active(); }
  void visit_friend(std::string_view user_id) override { loader_.load(user_id); }
  // Going home is a load like any visit, with the player's own id.
  void back_home() override { loader_.load(home_.owner_id); }

  int get_barn_items_count_by_type_id(int type_id) const override;
  int shed_quantity(shed_kind shed) const override { return home_.stored_in(shed); }
  int get_barn_capacity_by_shed_department(shed_kind shed) const override { return home_.capacity_of(shed); }
  std::optional<item_types> shed_items(shed_kind shed) const override;
  std::optional<item_types> shed_items_in_stock(shed_kind shed) const override;

  int get_cost_accelerate(milliseconds time_left) const override { return server::speed_up_price(time_left); }

 private:
  // Bound once from host.home(), so the server has to keep this same farm object while the part
  // lives.
  const farm& home_;
  const localization& types_;
  field_mirror& field_;
  farm_loader& loader_;
};

}  // namespace brek::standin
