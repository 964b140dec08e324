#include "core/single_request.h"

namespace brek {

bool single_request::under_way() const {
  const auto answered = latest_->lock();
  return answered && !*answered;
}

command_callbacks single_request::start(command_callbacks callbacks) const {
  const auto answered = std::make_shared<bool>(false);
  *latest_ = answered;
  const auto end_then = [&answered](callback next) -> callback {
    return [answered, next = std::move(next)] {
      *answered = true;
      dispatch(next);
    };
  };
  return {end_then(std::move(callbacks.success)), end_then(std::move(callbacks.error))};
}

callback single_request::start_any(callback answered) const {
  return start({.success = std::move(answered)}).success;
}

}  // namespace brek
