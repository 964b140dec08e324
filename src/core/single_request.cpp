/*
 * Follows the latest request through a flag that its callbacks share and this object only watches,
 * so both an answer and the loss of the callbacks free the action.
 */
#include "core/single_request.h"

namespace brek {

bool single_request::under_way() const {
  const auto answered = latest_.lock();
  return answered && !*answered;
}

std::optional<command_callbacks> single_request::try_start(command_callbacks callbacks) {
  if (under_way()) return std::nullopt;
  const auto answered = std::make_shared<bool>(false);
  latest_ = answered;
  const auto end_then = [&answered](callback next) -> callback {
    return [answered, next = std::move(next)] {
      *answered = true;
      dispatch(next);
    };
  };
  return command_callbacks{end_then(std::move(callbacks.success)), end_then(std::move(callbacks.error))};
}

// The unused error callback dies with `started`, leaving the returned one as the flag's only
// owner.
std::optional<callback> single_request::try_start_any(callback answered) {
  auto started = try_start({.success = std::move(answered)});
  if (!started) return std::nullopt;
  return std::move(started->success);
}

}  // namespace brek
