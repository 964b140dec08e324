#pragma once

#include "engine/services.h"
#include "engine/settings.h"

namespace brek {

// The first step of start-up: making one configures the engine for the device and registers its downloads.
class init {
 public:
  explicit init(services& services);

  const view_settings& view() const { return view_; }
  graphics_workarounds override_graphics_workarounds();
  void calc_resources_memory_limit(memory_limit_config& config);

 private:
  void choose_performance();
  void add_bundles();

  services& services_;
  view_settings view_;
  bool load_lowres_models_ = false;
  bool memory_row_logged_ = false;
};

}  // namespace brek
