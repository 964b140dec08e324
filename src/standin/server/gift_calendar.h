#pragma once

#include <vector>

#include "engine/daily_gift.h"
#include "standin/server/server.h"

namespace brek::standin {

// Grants one gift a day, from "gifts.json". After the last day the calendar starts again.
class gift_calendar : public part {
 public:
  explicit gift_calendar(server& host);

  bool is_due() const { return server_.home().level >= level_ && server_.now() >= next_gift_; }
  daily_gift_params today() const;
  bool grant();

 private:
  server& server_;
  reward_list days_;
  int level_ = 0;
  milliseconds day_length_{};
  milliseconds next_gift_{};
  std::size_t day_ = 0;
};

}  // namespace brek::standin
