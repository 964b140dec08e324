#pragma once

#include <memory>

#include "engine/commands.h"

namespace brek {

// One request at a time for one action, so that a quick second tap is neither booked nor charged twice. A
// request is under way from `start` until its answer, or until the engine drops its callbacks unanswered (a
// lost request, or a service that sent nothing after all). The callbacks hold only the request's own state,
// so they may outlive the owner. Copies share the state.
class single_request {
 public:
  bool under_way() const;
  // The callbacks of a new request; either answer ends it before it runs.
  command_callbacks start(command_callbacks callbacks = {}) const;
  // The one callback of a new request, for a service that runs it on any answer, or on success only and drops
  // it otherwise.
  callback start_any(callback answered = {}) const;

 private:
  std::shared_ptr<std::weak_ptr<bool>> latest_ = std::make_shared<std::weak_ptr<bool>>();
};

}  // namespace brek
