#pragma once

#include <functional>
#include <memory>

#include "engine/game_layer.h"
#include "engine/services.h"
#include "standin/device_profile.h"
#include "standin/parts.h"

namespace brek::standin {

class log_book;
class server;
class text_measurer;

using game_starter = std::function<std::unique_ptr<game_layer>(services&)>;

// One run of the app: a headless engine with the game layer on it. Everything given to it has to outlive it.
// Its parts are listed in assembly.cpp; the window and the tests reach them through `get`.
class engine {
 public:
  engine(server& host, device_profile device, const text_measurer& metrics, log_book& log,
         const game_starter& start);
  ~engine();

  // One frame, for the server too.
  void step(milliseconds elapsed);

  services& game_services() { return *services_; }

  template <class Part>
  Part& get() const {
    return parts_.get<Part>();
  }

 private:
  server& server_;
  log_book& log_;
  device_profile device_;
  std::unique_ptr<services> services_;
  part_list parts_;
};

}  // namespace brek::standin
