#include "standin/engine.h"

#include "standin/assembly.h"
#include "standin/client/server_link.h"
#include "standin/game_host.h"
#include "standin/part_services.h"
#include "standin/scene/farm_loader.h"
#include "standin/sightings.h"
#include "standin/start_up_settings.h"
#include "standin/thread_scheduler.h"
#include "standin/tutorial_gate.h"
#include "standin/windows/screen.h"

namespace brek::standin {

engine::engine(server& host, device_profile device, const text_measurer& metrics, log_book& log,
               const game_starter& start)
    : server_(host),
      log_(log),
      device_(std::move(device)),
      services_(std::make_unique<part_services>(parts_, device_.info)) {
  assemble({parts_, host, device_, metrics, log});

  get<game_host>().set_game(start(*services_));
  get<game_host>().call([this](game_layer& game) {
    get<tutorial_gate>().tutorial = &game.tutorial();
    get<start_up_settings>().ask(game);
  });
  get<farm_loader>().load(server::player_id);
}

// What may use the game layer goes before it, and the parts that it may use go after it.
engine::~engine() {
  get<thread_scheduler>().cancel_all();
  get<screen>().discard_dialogs();
  // Also what the closing dialogs have sent.
  get<server_link>().disconnect();
  get<tutorial_gate>().tutorial = nullptr;
  get<game_host>().set_game(nullptr);
}

void engine::step(milliseconds elapsed) {
  server_.advance(elapsed);
  for (const auto& each : parts_.all()) log_.attempt([&] { each->update(elapsed); });
  get<sightings>().look();
  get<screen>().end_frame();
}

}  // namespace brek::standin
