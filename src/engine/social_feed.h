#pragma once

#include <map>
#include <string>
#include <string_view>

namespace brek {

using social_action_params = std::map<std::string, std::string>;

// Posts what the player did to their social network.
class social_feed {
 public:
  virtual ~social_feed() = default;

  virtual void fire_brek_social_action(std::string_view action, std::string_view object,
                                       const social_action_params& params = {}) = 0;
};

}  // namespace brek
