#pragma once

#include <optional>
#include <string_view>

#include "engine/services.h"

namespace brek {

struct stage_record;
using stage_check = bool(services& services, const stage_record& row);

struct stage_record {
  std::string_view script;  // The lesson module's name.
  std::optional<int> quest_id;
  std::string_view house;
  bool can_reset = true;  // A field reset may interrupt the lesson.
  stage_check* check_start = nullptr;
  stage_check* check_skip = nullptr;
};

inline constexpr int stage_count = 28;

// Rows count from 1.
const stage_record& stage_at(int row);

}  // namespace brek
