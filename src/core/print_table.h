#pragma once

#include <string>

#include "engine/concat.h"
#include "engine/devlog.h"

namespace brek {

// Logs a value; a map entry by entry, each value one level deeper than its key.
template <class Value>
void print_table(development_log& log, const Value& value, const std::string& indent = "  ") {
  if constexpr (requires { typename Value::mapped_type; }) {
    for (const auto& [key, entry] : value) {
      log.print(concat(indent, key));
      print_table(log, entry, indent + "  ");
    }
  } else {
    log.print(concat(indent, value));
  }
}

}  // namespace brek
