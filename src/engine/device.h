/*
 * Plain data about the running device; its optional texts need a presence test before use.
 */
#pragma once

#include <optional>
#include <string>

namespace brek {

enum class platform_name { android, ios, desktop };

struct device_info {
  std::optional<std::string> manufacturer;
  std::optional<std::string> model;
  std::optional<std::string> gpu;
  // By default neither phone nor tablet.
  bool is_phone = false;
  bool is_tablet = false;
  bool is_hdpi = false;
  platform_name platform = platform_name::desktop;
};

}  // namespace brek
