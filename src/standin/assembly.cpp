/*
 * Builds an engine by adding its parts to one list, group by group. Each group fetches the parts
 * it depends on with get and hands them to the constructors of new ones, so a group can only come
 * after those it draws on. The position in the list also settles the turn in the frame, which is
 * why the reporting of changes and the game layer's logic are added at the end. Two small parts
 * defined here give the game logic its turn and pass on the shared bundle reader.
 */
#include "standin/assembly.h"

#include "standin/client/change_reporter.h"
#include "standin/client/friend_directory.h"
#include "standin/client/network_accounts.h"
#include "standin/client/player_state.h"
#include "standin/client/quest_processor.h"
#include "standin/frame_clock.h"
#include "standin/hud/main_hud.h"
#include "standin/resources/resource_manager.h"
#include "standin/scene/farm_view.h"
#include "standin/scene/field_input.h"
#include "standin/server/experience.h"
#include "standin/start_up_settings.h"
#include "standin/thread_scheduler.h"
#include "standin/tutorial_gate.h"
#include "standin/windows/engine_dialogs.h"
#include "standin/wiring/boatman.h"
#include "standin/wiring/buildings.h"
#include "standin/wiring/farm_card.h"
#include "standin/wiring/farming.h"
#include "standin/wiring/friends.h"
#include "standin/wiring/guidance.h"
#include "standin/wiring/market.h"
#include "standin/wiring/newspaper.h"
#include "standin/wiring/offers.h"
#include "standin/wiring/orders.h"
#include "standin/wiring/railroad.h"
#include "standin/wiring/scene_objects.h"
#include "standin/wiring/visitors.h"

namespace brek::standin {
namespace {

// The game layer's own turn in the frame.
class game_logic : public part {
 public:
  game_logic(game_host& game, const field_service& field) : game_(game), field_(field) {}

  void update(milliseconds) override {
    // Frames that come before the field's earth is ready are passed over, so the game logic never
    // runs without a field.
    if (field_.is_earth_ready()) game_.call([](game_layer& game) { game.process_game_logic(); });
  }

 private:
  game_host& game_;
  const field_service& field_;
};

// The bundle reader belongs to the content, which engines share and never change.
class bundle_access : public part, public app_bundle {
 public:
  // The part keeps only a reference, so the content has to outlive it.
  explicit bundle_access(const app_bundle& reader) : reader_(reader) {}

  std::optional<std::string> open_file_from_bundle(std::string_view file_name) const override {
    return reader_.open_file_from_bundle(file_name);
  }

 private:
  const app_bundle& reader_;
};

void add_platform(const assembly& with) {
  const content& data = with.host.data();
  // provide enters an object that exists already, here the log and the host's random source, while
  // add makes a new part from the arguments.
  with.parts.provide<development_log>(with.log);
  with.parts.provide<random_source>(with.host.random());
  with.parts.add<bundle_access, app_bundle>(data.bundle());
  with.parts.add<frame_clock, game_clock>(with.host);
  with.parts.add<resource_manager, resource_service>(data);
  // The first type is the part that is made, the others are the interfaces it is offered under.
  // One localization thus serves as both string table and object catalogue.
  with.parts.add<localization, string_table, object_catalogue>(data, language::english);
  with.parts.add<sightings>();
  // The journal is built on the sightings, so they are added first.
  with.parts.add<journal, statistics_service, social_feed>(with.get<sightings>());
  with.parts.add<game_host>(with.log);
  with.parts.add<tutorial_gate>();
  with.parts.add<start_up_settings>();
}

void add_windows(const assembly& with) {
  auto& strings = with.get<localization>();
  // add returns the new part, which lets each line feed the next: the layouts need the screen, and
  // the dialogs need both.
  auto& windows =
      with.parts.add<screen, window_system>(with.host.data(), with.device, with.metrics, with.log);
  auto& layouts = with.parts.add<layout_factory, layout_builder>(windows, strings);
  with.parts.add<engine_dialogs, dialog_service>(windows, layouts, strings, with.get<journal>(),
                                                 with.get<game_host>());
}

void add_scene(const assembly& with) {
  auto& windows = with.get<screen>();
  auto& layouts = with.get<layout_factory>();
  auto& game = with.get<game_host>();
  // The camera and the field input share this one node on the desktop.
  auto& scene = windows.desktop().add<scene_node>();

  auto& field = with.parts.add<field_mirror, field_service>(with.host, with.get<localization>(), game);
  auto& view = with.parts.add<camera, scene_camera>(windows, scene);
  auto& painter = with.parts.add<field_painter>(windows, view, field);
  // The input takes the camera, the mirror and the painter by reference, so it follows all three.
  with.parts.add<field_input>(scene, windows, view, field, painter, game, with.get<tutorial_gate>());
  with.parts.add<farm_view, field_view>(with.host.home(), windows, layouts, with.get<engine_dialogs>(), view);
  // The callback refers to the camera itself, a part in the list, and not to a local of this
  // function, so it can still be called after add_scene has returned.
  with.parts.add<farm_loader>(with.host, field, windows, layouts, game).on_farm_shown([&view] {
    view.restore();
  });
}

void add_game_state(const assembly& with) {
  auto& field = with.get<field_mirror>();
  auto& link = with.parts.add<server_link, command_processor>(with.host, with.log);
  // The mirror is synced as soon as the link reports a booking, without waiting for the
  // change_reporter's turn.
  link.on_booked = [&field] { field.sync(); };

  // The state reads from the mirror and the loader, which add_scene must have added by now.
  auto& state = with.parts.add<player_state, game_state>(with.host, with.get<localization>(), field,
                                                         with.get<farm_loader>());
  with.parts.add<quest_processor, quest_service>(with.host, with.get<journal>(), with.get<tutorial_gate>(),
                                                 state, with.get<screen>());
  with.parts.add<friend_directory, friends_service>(with.host.get<people>(), link);
  with.parts.add<network_accounts, network_service>(with.host.get<people>(), link);
  with.parts.add<main_hud>(with.get<screen>(), with.get<layout_factory>(), state,
                           with.host.get<experience>());
}

// Last, so that the game layer sees a frame in which everything else has happened.
void add_game_turn(const assembly& with) {
  // The reporter stands before the game logic, so that a change made earlier in the frame has
  // reached the field and the open dialogs when the logic runs.
  with.parts.add<change_reporter>(with.host, with.get<field_mirror>(), with.get<screen>());
  with.parts.add<game_logic>(with.get<game_host>(), with.get<field_mirror>());
  with.parts.add<thread_scheduler, script_host>(with.log);
}

}  // namespace

// The first four calls lay the ground: windows need the platform, the scene needs the windows, and
// the game state needs the scene. A new group goes after those it fetches from and before
// add_game_turn.
void assemble(const assembly& with) {
  add_platform(with);
  add_windows(with);
  add_scene(with);
  add_game_state(with);
  add_scene_objects(with);
  add_farming(with);
  add_buildings(with);
  add_visitors(with);
  add_friends(with);
  add_offers(with);
  add_orders(with);
  add_market(with);
  add_newspaper(with);
  add_boatman(with);
  add_railroad(with);
  add_guidance(with);
  add_farm_card(with);
  add_game_turn(with);
}

}  // namespace brek::standin
