/*
 * Adds the deliveries and income made since to the farm file's figures, but only at home: 3 runs
 * on file and 2 deliveries give 5.
 */
#include "standin/client/farm_figures.h"

#include "standin/server/market_hall.h"
#include "standin/server/order_book.h"

namespace brek::standin {

int farm_figures::get_daily_board_orders() const {
  return on_file("wagon_runs") + (field_.is_home() ? server_.get<order_book>().deliveries_made() : 0);
}

int farm_figures::get_daily_market_income() const {
  return on_file("market_income") + (field_.is_home() ? server_.get<market_hall>().income() : 0);
}

int farm_figures::on_file(std::string_view figure) const {
  // Missing statistics or figures count as 0.
  const auto figures = field_.shown().file.find("statistics");
  return figures ? figures->integer_or(figure, 0) : 0;
}

}  // namespace brek::standin
