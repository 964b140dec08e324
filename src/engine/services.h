/*
 * Gathers the engine's services behind one interface, so that game code given a `services&` can
 * reach each of them through an accessor. The service types are only declared here, which keeps
 * their headers out of the files that include this one. An engine derives from the class and
 * overrides all the accessors, as they are pure virtual. They return references, so a caller has
 * no null to test for and an engine must have an object to hand out for each.
 */
#pragma once

namespace brek {

struct device_info;

// A declaration is enough to return a reference, but not to call through it:
// `market().slot_count()` compiles only where `engine/market.h` is included too.
class app_bundle;
class boatman_service;
class building_levels;
class command_processor;
class development_log;
class dialog_service;
class farm_statistics;
class field_service;
class field_tools;
class field_view;
class friends_service;
class game_clock;
class game_state;
class guidance_factory;
class hud_service;
class language_preferences;
class layout_builder;
class locomotive_service;
class market_service;
class neighbour_service;
class network_service;
class newspaper_service;
class object_catalogue;
class orders_board_service;
class promotion_service;
class purchase_manager;
class quest_service;
class random_source;
class request_service;
class resource_service;
class scene_camera;
class scene_factory;
class script_host;
class social_feed;
class statistics_service;
class store_catalogue;
class string_table;
class visitor_service;
class window_system;

// Everything that an engine offers the game layer. It outlives the game layer, its dialogs and its callbacks.
class services {
 public:
  virtual ~services() = default;

  // The platform.
  virtual const device_info& device() = 0;
  // Not `const`, like the other accessors, so a `const services&` gives access to none of them.
  virtual development_log& devlog() = 0;
  virtual game_clock& clock() = 0;
  virtual random_source& random() = 0;
  virtual app_bundle& bundle() = 0;
  virtual resource_service& resources() = 0;
  virtual string_table& strings() = 0;
  virtual language_preferences& languages() = 0;
  // A task started here takes its first step after the frame's game logic, so it must not hold
  // references to the caller's locals, which may be gone by then.
  virtual script_host& scripting_server() = 0;

  // The screen.
  virtual window_system& windows() = 0;
  virtual layout_builder& json_ui_manager() = 0;
  virtual dialog_service& dialogs() = 0;
  virtual hud_service& hud() = 0;
  virtual guidance_factory& guidance() = 0;

  // The field.
  virtual field_service& field() = 0;
  virtual scene_camera& scene_view() = 0;
  virtual field_view& country_view() = 0;
  virtual scene_factory& scene_objects() = 0;
  virtual field_tools& tools() = 0;

  // The game state, mirrored from the server.
  virtual game_state& native() = 0;
  virtual object_catalogue& object_factory() = 0;
  virtual command_processor& cmd_processor() = 0;
  virtual quest_service& quests_processor() = 0;
  virtual statistics_service& statistics() = 0;
  virtual visitor_service& visitors() = 0;
  virtual boatman_service& brek_boatman() = 0;
  virtual locomotive_service& locomotive() = 0;
  virtual orders_board_service& board_orders() = 0;
  virtual market_service& market() = 0;
  virtual newspaper_service& newspaper() = 0;
  virtual building_levels& levels() = 0;
  virtual farm_statistics& farm_card() = 0;

  // Other players.
  virtual friends_service& friends() = 0;
  virtual network_service& networks() = 0;
  // Leads to the `neighbour_service`; `friends` gives the separate `friends_service`.
  virtual neighbour_service& friends_manager() = 0;
  virtual request_service& requests_processor() = 0;
  virtual social_feed& social() = 0;

  // The store.
  virtual promotion_service& promotions() = 0;
  virtual purchase_manager& iap_mgr() = 0;
  virtual store_catalogue& money_barter() = 0;
};

}  // namespace brek
