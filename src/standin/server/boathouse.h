#pragma once

#include <optional>
#include <vector>

#include "engine/boatman.h"
#include "standin/server/server.h"

namespace brek::standin {

// From "boatman.json". Prices are in gold.
struct boatman_terms {
  struct hire_option {
    int days = 0;
    int price = 0;
    std::optional<int> promotion;

    reward_list cost() const { return {{"gold", -promotion.value_or(price)}}; }
  };

  explicit boatman_terms(const data_node& source);

  int level;
  milliseconds search_time;
  milliseconds rest_time;
  std::vector<hire_option> hire;
};

// The boatman's books. He searches, sells one of three boxes, delivers it and rests. The farm's section
// "boatman" brings him; when it names a `quest`, he comes with that quest and works his first day for free.
class boathouse : public part {
 public:
  struct delivery {
    const object_info* item;
    int count;

    reward_list goods() const { return {{item->type_name, count}}; }
  };

  explicit boathouse(server& host);
  void update(milliseconds elapsed) override;

  bool has_come() const { return has_come_; }
  milliseconds hire_left() const { return left_until(hired_until); }
  milliseconds rest_left() const { return left_until(rests_until); }
  bool is_product_found() const { return record.search_product_id > 0 && left_until(found_at) == 0ms; }
  reward_list cost_of(int box) const;
  bool has_room_for_delivery() const;

  bool search(int type_id);
  bool cancel(int type_id);
  bool speed_up();

  boatman_terms terms;
  boatman_record record;
  std::optional<delivery> bought;
  // In server time.
  milliseconds hired_until{};
  milliseconds found_at{};
  milliseconds rests_until{};

 private:
  bool hire(const brek_boatman_hire_command& command);
  bool buy(const brek_boatman_buy_product_command& command);
  bool hand_over(const brek_boatman_product_obtained_command& command);
  milliseconds left_until(milliseconds time) const { return std::max(time - server_.now(), 0ms); }

  server& server_;
  std::optional<int> awaited_quest_;
  bool has_come_ = false;
};

}  // namespace brek::standin
