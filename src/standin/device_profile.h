#pragma once

#include <memory>

#include "engine/device.h"
#include "engine/geometry.h"
#include "standin/preference_store.h"

namespace brek::standin {

enum class device_kind { phone, tablet };

struct device_profile {
  device_info info;
  screen_size screen;
  double layout_scale = 1;  // Layouts are written in phone points.
  double pixels_per_point = 1;
  // Copies share it, so that it outlives an engine.
  std::shared_ptr<preference_store> preferences = std::make_shared<preference_store>();
};

inline device_profile profile_of(device_kind kind) {
  const bool phone = kind == device_kind::phone;
  const device_info info{"Brek", "Desktop", "Software", phone, !phone, phone, platform_name::desktop};
  return phone ? device_profile{info, {568, 320}, 1, 2} : device_profile{info, {1024, 768}, 1.8, 1};
}

}  // namespace brek::standin
