#pragma once

#include <string_view>

#include "engine/farm_statistics.h"
#include "standin/server/server.h"
#include "standin/windows/utf8.h"

namespace brek::standin {

// Renames the player's farm. Blanks at either end would put the name off the middle of the sign and the card,
// and a name of blanks would leave both empty, so the name is kept without them and refused when that is all.
class name_registry : public part {
 public:
  explicit name_registry(server& host) {
    host.handle<brek_set_farm_name_command>([&home = host.home()](const brek_set_farm_name_command& command) {
      const std::string_view name = without_blanks(command.name);
      if (name.empty() || character_count(name) > command.max_length) return false;
      home.name = name;
      return true;
    });
  }

 private:
  static std::string_view without_blanks(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) + 1 - first);
  }
};

}  // namespace brek::standin
