#pragma once

#include <string>
#include <string_view>

namespace brek {

// The figures of the farm on view.
class farm_statistics {
 public:
  virtual ~farm_statistics() = default;

  virtual int get_daily_board_orders() const = 0;
  virtual int get_daily_visits() const = 0;
  virtual int get_daily_market_income() const = 0;
  virtual int get_likes_rating() const = 0;
};

struct brek_set_farm_name_command {
  static constexpr std::string_view class_name = "brek_set_farm_name_command";
  static constexpr int max_length = 30;  // In characters, not bytes.

  std::string name;
};

}  // namespace brek
