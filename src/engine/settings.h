/*
 * Plain records of graphics, memory and fog settings, with no logic beyond comparison.
 * `fog_config` alone defines no `==`, so comparing two of them does not compile.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "engine/geometry.h"

namespace brek {

// In these records an absent value leaves the choice to the engine.
struct view_settings {
  std::optional<double> double_buffer_scale;
  std::optional<bool> double_buffer_565;

  friend bool operator==(const view_settings&, const view_settings&) = default;
};

struct graphics_workarounds {
  // Absent and `false` differ: `false` is a choice, and the defaulted `==` finds the two unequal.
  std::optional<bool> pot_rt;
  std::optional<bool> flush_data;
  std::optional<bool> flush_tex_data;

  friend bool operator==(const graphics_workarounds&, const graphics_workarounds&) = default;
};

// In bytes.
struct memory_limit_config {
  std::int64_t minimum = 0;
  std::int64_t maximum = 0;
  std::int64_t result = 0;
  bool memory_warning = false;

  friend bool operator==(const memory_limit_config&, const memory_limit_config&) = default;
};

struct fog_config {
  rgba color;
  double near = 0;
  double far = 0;
};

}  // namespace brek
