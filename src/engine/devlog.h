#pragma once

#include <string_view>

namespace brek {

// The development log. None of it is shown to the player.
class development_log {
 public:
  virtual ~development_log() = default;

  // Something that happens in a healthy game.
  virtual void print(std::string_view line) = 0;
  // Something that should not have happened: a missing widget, an invalid record.
  virtual void error(std::string_view line) = 0;
};

}  // namespace brek
