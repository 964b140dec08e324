#pragma once

#include <vector>

#include "engine/promotions.h"
#include "standin/server/server.h"
#include "standin/server/store_shelf.h"

namespace brek::standin {

// The running promotions, from "promotions.json". Each kind takes its rounds in turn, with a pause between. A
// flash sale is one offer, which a purchase uses up, as a store's would be; packs sell for as long as their
// sale runs.
class promotion_book : public part {
 public:
  promotion_book(server& host, store_shelf& shelf);

  void update(milliseconds /*elapsed*/) override { follow_schedules(); }
  seconds packs_sale_duration() const { return packs_.duration; }

  promotions_record current;

 private:
  template <class Promotion>
  struct schedule {
    std::vector<Promotion> rounds;
    int level = 0;  // The player's, from which it runs.
    milliseconds duration{};
    milliseconds next_start{};
    std::size_t started = 0;
  };

  template <class Promotion, class Read>
  static schedule<Promotion> read_schedule(const data_node& source, Read read_round);
  template <class Promotion>
  void follow(schedule<Promotion>& plan, std::optional<Promotion>& running);
  void follow_schedules();
  void end_flash_sale_of(std::string_view product_id);

  server& server_;
  const store_shelf& shelf_;
  milliseconds pause_{};
  schedule<materials_promotion> materials_;
  schedule<packs_promotion> packs_;
  schedule<flash_promotion> flash_;
};

}  // namespace brek::standin
