/*
 * Does the arithmetic and formatting for offer prices: rounded percentages, prices with two
 * decimals, and a step table from gold to coins.
 */
#include "social/offers/offer_prices.h"

#include <array>
#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

#include "engine/whole_number.h"

namespace brek {
namespace {

struct coin_rate {
  int price;
  int start_coins;
};

// Must stay in rising order of price, because get_start_coins keeps the last row that fits.
constexpr std::array<coin_rate, 6> coin_rates{
    {{45, 450}, {120, 1425}, {260, 4050}, {500, 7800}, {1200, 17550}, {3500, 59550}}};

}  // namespace

// For example, 15 percent of 250 is 37.5, which gives 38.
int percent_of(double amount, double percent) { return to_int(std::floor(amount * percent / 100 + 0.5)); }

std::string with_two_decimals(double price) {
  std::ostringstream text;
  // The classic locale keeps the point as decimal sign whatever the global locale is.
  text.imbue(std::locale::classic());
  text << std::fixed << std::setprecision(2) << price;
  return text.str();
}

int get_start_coins(double price) {
  // A price below the first row still gets that row's coins: 20 gives 450, while 300 passes 45,
  // 120 and 260 and gives 4050.
  int coins = coin_rates.front().start_coins;
  for (const coin_rate& rate : coin_rates) {
    if (rate.price <= price) coins = rate.start_coins;
  }
  return coins;
}

}  // namespace brek
