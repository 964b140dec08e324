#pragma once

#include <optional>
#include <string>
#include <vector>

#include "standin/server/server.h"

namespace brek::standin {

struct market_box {
  struct advert {
    int id = 0;
    milliseconds published_at{};
    milliseconds ends_at = milliseconds::max();
    bool in_newspaper = false;
  };

  const object_info* item = nullptr;  // None in a free box.
  int count = 0;
  int price = 0;
  std::string buyer_id;
  std::optional<advert> ad;
  milliseconds sells_at = milliseconds::max();

  bool is_sold() const { return !buyer_id.empty(); }
  bool is_on_sale() const { return item && !is_sold(); }
  bool is_published() const { return ad && ad->in_newspaper; }
};

struct advertised_box {
  int ad_id = 0;
  std::string owner_id;
  int item_id = 0;
  int count = 0;
  int price = 0;
};

struct market_terms {
  explicit market_terms(const data_node& source);

  int min_level;
  int first_slots;
  int friends_per_slot;
  int slot_price;
  int take_back_price;
  int ad_price;
  milliseconds ad_delay;
  milliseconds ad_life;
  milliseconds ad_wait;
  milliseconds sale_time;
  milliseconds advertised_sale_time;
};

// Everybody's market, from "market.json". Friends buy what the player offers after a while, and sooner when
// it is advertised. A request answers false, and changes nothing, when it is against the rules.
class market_hall : public part {
 public:
  explicit market_hall(server& host);

  const market_terms& terms() const { return terms_; }
  const std::vector<market_box>& boxes_of(std::string_view owner_id) { return stall_of(owner_id); }
  // What stands in the newspaper: the published ads of all players whose goods are still on sale.
  std::vector<advertised_box> advertised_boxes();
  int friends_to_unlock() const { return friends_to_unlock_; }
  milliseconds time_to_free_ad() const { return std::max(free_ad_at_ - server_.now(), 0ms); }
  // The coins that the player has collected.
  int income() const { return income_; }

  bool sell(int slot, int type_id, int count, int price, bool with_ad);
  bool advertise(int slot);
  bool skip_ad_wait();
  bool take_back(int slot);
  bool collect(int slot);
  bool add_slot();
  bool buy(std::string_view owner_id, int slot);

  // The market dialog redraws on every second report, so news that is reported once might never be shown.
  void report_twice();

  void update(milliseconds elapsed) override;

  // Off for a server that is slow to grant the box that the player's friends have earned.
  bool grants_boxes_for_friends = true;

 private:
  std::vector<market_box>& stall_of(std::string_view owner_id);
  market_box read_box(const data_node& source);
  market_box* find_box(std::string_view owner_id, int slot);
  std::vector<std::string> friends_in_game() const;
  void grant_slots_for_friends();
  void run_timers(market_box& box);

  server& server_;
  data_node file_;
  market_terms terms_;
  std::vector<market_box> own_;
  by_name<std::vector<market_box>> others_;
  int friends_to_unlock_;
  int next_ad_id_ = 1;
  int income_ = 0;
  milliseconds free_ad_at_{};
  unsigned seen_revision_ = 0;
  int reports_due_ = 0;
};

}  // namespace brek::standin
