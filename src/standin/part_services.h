#pragma once

#include "engine/services.h"
#include "standin/parts.h"

namespace brek::standin {

// Serves each service of the game layer from the part that provides it.
class part_services final : public services {
 public:
  part_services(const part_list& parts, const device_info& device) : parts_(parts), device_(device) {}

  const device_info& device() override { return device_; }
  development_log& devlog() override { return parts_.get<development_log>(); }
  game_clock& clock() override { return parts_.get<game_clock>(); }
  random_source& random() override { return parts_.get<random_source>(); }
  app_bundle& bundle() override { return parts_.get<app_bundle>(); }
  resource_service& resources() override { return parts_.get<resource_service>(); }
  string_table& strings() override { return parts_.get<string_table>(); }
  language_preferences& languages() override { return parts_.get<language_preferences>(); }
  script_host& scripting_server() override { return parts_.get<script_host>(); }
  window_system& windows() override { return parts_.get<window_system>(); }
  layout_builder& json_ui_manager() override { return parts_.get<layout_builder>(); }
  dialog_service& dialogs() override { return parts_.get<dialog_service>(); }
  hud_service& hud() override { return parts_.get<hud_service>(); }
  guidance_factory& guidance() override { return parts_.get<guidance_factory>(); }
  field_service& field() override { return parts_.get<field_service>(); }
  scene_camera& scene_view() override { return parts_.get<scene_camera>(); }
  field_view& country_view() override { return parts_.get<field_view>(); }
  scene_factory& scene_objects() override { return parts_.get<scene_factory>(); }
  field_tools& tools() override { return parts_.get<field_tools>(); }
  game_state& native() override { return parts_.get<game_state>(); }
  object_catalogue& object_factory() override { return parts_.get<object_catalogue>(); }
  command_processor& cmd_processor() override { return parts_.get<command_processor>(); }
  quest_service& quests_processor() override { return parts_.get<quest_service>(); }
  statistics_service& statistics() override { return parts_.get<statistics_service>(); }
  visitor_service& visitors() override { return parts_.get<visitor_service>(); }
  boatman_service& brek_boatman() override { return parts_.get<boatman_service>(); }
  locomotive_service& locomotive() override { return parts_.get<locomotive_service>(); }
  orders_board_service& board_orders() override { return parts_.get<orders_board_service>(); }
  market_service& market() override { return parts_.get<market_service>(); }
  newspaper_service& newspaper() override { return parts_.get<newspaper_service>(); }
  building_levels& levels() override { return parts_.get<building_levels>(); }
  farm_statistics& farm_card() override { return parts_.get<farm_statistics>(); }
  friends_service& friends() override { return parts_.get<friends_service>(); }
  network_service& networks() override { return parts_.get<network_service>(); }
  neighbour_service& friends_manager() override { return parts_.get<neighbour_service>(); }
  request_service& requests_processor() override { return parts_.get<request_service>(); }
  social_feed& social() override { return parts_.get<social_feed>(); }
  promotion_service& promotions() override { return parts_.get<promotion_service>(); }
  purchase_manager& iap_mgr() override { return parts_.get<purchase_manager>(); }
  store_catalogue& money_barter() override { return parts_.get<store_catalogue>(); }

 private:
  const part_list& parts_;
  const device_info& device_;
};

}  // namespace brek::standin
