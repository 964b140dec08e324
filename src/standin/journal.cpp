#include "standin/journal.h"

#include <sstream>

namespace brek::standin {
namespace {

template <class... Words>
std::string line_of(std::string_view first, const Words&... words) {
  std::ostringstream line;
  line << first;
  ((line << ' ' << words), ...);
  return line.str();
}

template <class Map>
std::string entries_of(const Map& map) {
  std::ostringstream text;
  for (const auto& [key, value] : map) text << ' ' << key << '=' << value;
  return text.str();
}

}  // namespace

void journal::send_statistics_actions(std::string_view action, std::string_view item, double value) {
  statistics.add(line_of("actions", action, item, value));
}

void journal::send_statistics_actions(std::string_view action, std::string_view item,
                                      std::string_view value) {
  statistics.add(line_of("actions", action, item, value));
}

void journal::send_statistics_coins_obtaining(std::string_view source, int coins, std::string_view kind) {
  statistics.add(line_of("coins_obtaining", source, coins, kind));
}

void journal::send_statistics_exp_obtaining(std::string_view source, std::string_view item, int exp) {
  statistics.add(line_of("exp_obtaining", source, item, exp));
}

void journal::send_statistics_spent_gold(std::string_view source, int gold, std::string_view item) {
  statistics.add(line_of("spent_gold", source, gold, item));
}

void journal::send_statisticts_accelerate(std::string_view source, std::string_view item, int gold) {
  statistics.add(line_of("accelerate", source, item, gold));
}

void journal::send_statisticts_buy_for_gold(const price_map& prices, std::string_view source) {
  statistics.add(line_of("buy_for_gold", source) + entries_of(prices));
}

void journal::fire_brek_social_action(std::string_view action, std::string_view object,
                                      const social_action_params& params) {
  social_actions.add(line_of(action, object) + entries_of(params));
}

}  // namespace brek::standin
