#pragma once

#include <string>
#include <string_view>

namespace brek {

class string_table {
 public:
  virtual ~string_table() = default;

  // The text of `key` in the player's language, else `fallback`.
  virtual std::string load(std::string_view key, std::string_view fallback = {}) = 0;
};

}  // namespace brek
