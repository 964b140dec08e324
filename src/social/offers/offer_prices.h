#pragma once

#include <string>

namespace brek {

// `percent` hundredths of an amount, rounded half up.
int percent_of(double amount, double percent);
// A price as "4.99".
std::string with_two_decimals(double price);
// The coins that a price in gold buys at the first level.
int get_start_coins(double price);

}  // namespace brek
