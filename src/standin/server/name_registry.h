#pragma once

#include "engine/farm_statistics.h"
#include "standin/server/server.h"
#include "standin/windows/utf8.h"

namespace brek::standin {

// Renames the player's farm.
class name_registry : public part {
 public:
  explicit name_registry(server& host) {
    host.handle<brek_set_farm_name_command>([&home = host.home()](const brek_set_farm_name_command& command) {
      if (command.name.empty() || character_count(command.name) > command.max_length) return false;
      home.name = command.name;
      return true;
    });
  }
};

}  // namespace brek::standin
