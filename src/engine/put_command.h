#pragma once

#include <string_view>

namespace brek {

// Pays for the construction on a build site and starts it.
struct brek_put_command {
  static constexpr std::string_view class_name = "brek_put_command";

  int object_id = 0;
  int room_id = 0;
};

}  // namespace brek
