#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/callback.h"

namespace brek {

// The item of such a request is the help key of a box of the train.
inline constexpr std::string_view locomotive_slot_request = "complete_locomotive_slot";

struct brek_request {
  std::string type;
  std::string item_id;
};

// Asks the player's friends for something.
class request_service {
 public:
  virtual ~request_service() = default;

  // None when no such request can be made.
  virtual std::optional<brek_request> create_request(std::string_view type, std::string_view item_id) = 0;
  // `done` runs on a later frame, once the request has gone out; never for one that was refused.
  virtual void send_brek_request(brek_request request, callback done) = 0;
};

}  // namespace brek
