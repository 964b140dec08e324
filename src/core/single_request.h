#pragma once

#include <memory>
#include <optional>

#include "engine/commands.h"

namespace brek {

// One request at a time for one action, so that a quick second tap is neither booked nor charged twice. A
// request is under way from `try_start` until its answer, or until the engine drops its callbacks unanswered
// (a lost request, or a service that sent nothing after all). The callbacks hold only the request's own
// state, so they may outlive the owner.
//
// It is not copyable: an action has one guard, kept by whatever outlives the windows that send it. Owners
// that must guard one action together hold it through a `std::shared_ptr`.
class single_request {
 public:
  single_request() = default;
  single_request(const single_request&) = delete;
  single_request& operator=(const single_request&) = delete;

  bool under_way() const;
  // The callbacks of a new request, which either answer ends before it runs; nothing while one is under way,
  // and then the caller sends nothing.
  std::optional<command_callbacks> try_start(command_callbacks callbacks = {});
  // The one callback of a new request, for a service that runs it on any answer, or on success only and drops
  // it otherwise.
  std::optional<callback> try_start_any(callback answered = {});

 private:
  std::weak_ptr<bool> latest_;  // The answered flag of the latest request, while its callbacks live.
};

}  // namespace brek
