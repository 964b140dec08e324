#pragma once

#include "engine/farm_statistics.h"
#include "standin/scene/field_mirror.h"

namespace brek::standin {

// The "statistics" of the farm file on view, and on the player's farm what they have done since.
class farm_figures : public part, public farm_statistics {
 public:
  farm_figures(const server& host, const field_mirror& field) : server_(host), field_(field) {}

  int get_daily_board_orders() const override;
  int get_daily_visits() const override { return on_file("visits"); }
  int get_daily_market_income() const override;
  int get_likes_rating() const override { return on_file("likes"); }

 private:
  int on_file(std::string_view figure) const;

  const server& server_;
  const field_mirror& field_;
};

}  // namespace brek::standin
