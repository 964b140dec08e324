#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "standin/resources/data_node.h"

namespace brek::test {

inline constexpr std::string_view fuzzed_file = "fuzzed.json";

// Each program defines this for its reader.
void fuzz(std::string_view input);

// Bad data may only raise an error that names its file.
template <class Reader>
void read_fuzzed_json(std::string_view input, Reader read) {
  try {
    read(standin::data_node::parse(std::string(fuzzed_file), input));
  } catch (const standin::data_error& error) {
    if (!std::string_view(error.what()).starts_with(fuzzed_file)) throw;
  }
}

inline void require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace brek::test
