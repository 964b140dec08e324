/*
 * A one-way channel for usage reports: callers pass names and figures, and each reporting method
 * returns `void`.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace brek {

// Gold spent, by item type name.
using price_map = std::map<std::string, int>;

// Usage statistics. Nothing comes back.
class statistics_service {
 public:
  virtual ~statistics_service() = default;

  virtual void send_statistics_actions(std::string_view action, std::string_view item, double value) = 0;
  // Chosen for text; an `int`, even a literal 0, converts to `double` and takes the overload
  // above.
  virtual void send_statistics_actions(std::string_view action, std::string_view item,
                                       std::string_view value) = 0;
  virtual void send_statistics_coins_obtaining(std::string_view source, int coins, std::string_view kind) = 0;
  virtual void send_statistics_exp_obtaining(std::string_view source, std::string_view item, int exp) = 0;
  virtual void send_statistics_spent_gold(std::string_view source, int gold, std::string_view item) = 0;
  virtual void send_statisticts_accelerate(std::string_view source, std::string_view item, int gold) = 0;
  // A type name has one entry in the map, so sum repeated items with `+=`: inserting 5 and then 3
  // under one name keeps 5.
  virtual void send_statisticts_buy_for_gold(const price_map& prices, std::string_view source) = 0;
};

}  // namespace brek
