/*
 * Tables of settings for particular devices: graphics scale and formats, driver workarounds and
 * memory limits. Each row joins a `device_match` with the values it sets, and an unset optional is
 * distinct from false or 0. As the first match wins, a narrow row has to stand before a wider one
 * that covers the same device.
 */
#pragma once

#include <optional>
#include <string_view>

#include "engine/settings.h"

namespace brek {

// Patterns for the device's texts; an empty one takes no part. In each table the first matching row wins.
struct device_match {
  std::string_view manufacturer;
  std::string_view model;
  std::string_view gpu;
};

struct performance_row {
  device_match match;
  std::optional<double> scale;
  std::optional<bool> use_565;
  bool use_lowres_models = false;
};

// The rows for "TF700T" and "Acer" stand before the one with the Tegra 3 alone, which would
// otherwise hide them on devices with that chip. The scale of "manta" comes to 0.8.
inline constexpr performance_row device_config[] = {
    {{.manufacturer = "asus", .model = "TF700T"}, 1.0},
    {{.manufacturer = "motorola", .model = "umts_spyder"}, {}, true},
    {{.manufacturer = "Acer", .gpu = "NVIDIA Tegra 3"}, 0.5, true},
    {{.gpu = "NVIDIA Tegra 3"}, {}, true},
    {{.model = "^iPad1,%d+"}, {}, true, true},
    {{.model = "^iPod3,%d+"}, {}, true, true},
    {{.manufacturer = "samsung", .model = "manta"}, 2048.0 / 2560.0, true},
};

struct workaround_row {
  device_match match;
  graphics_workarounds workarounds;
};

inline constexpr workaround_row workarounds_override[] = {
    {{.gpu = "NVIDIA Tegra 3"}, {.flush_data = false}},
};

// In MiB.
struct memory_row {
  device_match match;
  std::optional<int> minimum;
  std::optional<int> maximum;
  std::optional<int> result;
};

// Each row sets just one of the three values. The last pattern matches any model, even an empty
// one, so a row added after it would never be reached.
inline constexpr memory_row memory_limits[] = {
    {.match = {.model = "^iPad2,[567]"}, .minimum = 128},
    {.match = {.model = "^iPad2,%d+"}, .minimum = 128},
    {.match = {.model = "^iPad3,%d+"}, .minimum = 256},
    {.match = {.model = "^iPad4,%d+"}, .minimum = 256},
    {.match = {.model = "Desktop"}, .maximum = 1024},
    {.match = {.model = "TF700T", .gpu = "NVIDIA Tegra 3"}, .maximum = 110},
    {.match = {.model = ".*"}, .result = 150},
};

}  // namespace brek
