#pragma once

#include <span>
#include <string_view>

#include "engine/loading.h"
#include "engine/services.h"

namespace brek {

// Queues what runs behind the loading screen: the given models, until they have been loaded once, and the
// field.
class preloader {
 public:
  preloader(services& services, std::span<const std::string_view> models)
      : services_(services), models_(models) {}

  void build_loading_tasks(loading_queue& queue);

 private:
  class list_task;

  services& services_;
  std::span<const std::string_view> models_;
  bool already_loaded_ = false;
};

}  // namespace brek
