/*
 * Reads a cycle of gifts from the bundle and pays them out one at a time. The constructor refuses
 * an empty list, because today() and grant() index it without a check.
 */
#include "standin/server/gift_calendar.h"

namespace brek::standin {

gift_calendar::gift_calendar(server& host) : server_(host) {
  const auto file = host.data().bundle().read_json("gifts.json");
  level_ = file["level"].integer();
  day_length_ = file["day_length"].duration();
  for (const auto& day : file.items("days")) {
    const auto gift = day.items();
    if (gift.size() != 2) day.fail("expected a type and a count");
    days_.push_back({host.data().type_named_by(gift[0]).info.type_name, gift[1].integer_in(1, 100'000)});
  }
  if (days_.empty()) file.fail("the calendar has no days");
}

daily_gift_params gift_calendar::today() const {
  return {static_cast<int>(day_), days_[day_].type_name, days_[day_].min_quantity};
}

bool gift_calendar::grant() {
  if (!is_due()) return false;
  server_.home().settle({days_[day_]});
  day_ = (day_ + 1) % days_.size();
  // Counted from the claim, so a day without one is not made up: the next gift just waits.
  next_gift_ = server_.now() + day_length_;
  return true;
}

}  // namespace brek::standin
