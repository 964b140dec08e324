/*
 * Answers the game layer's questions about the boatman straight from the boathouse, without
 * keeping copies of its records. Changes go the other way, as named requests over the server link,
 * whose functions act on the boathouse. Only the bubble icons and whether he is out are kept here.
 */
#pragma once

#include <algorithm>
#include <string>

#include "standin/client/server_link.h"
#include "standin/server/boathouse.h"

namespace brek::standin {

// Shows the boathouse to the game layer. Its requests are "boatman_search", "boatman_cancel" and
// "boatman_speed_up".
class boatman_agent : public part, public boatman_service {
 public:
  boatman_agent(boathouse& books, server_link& link) : books_(books), link_(link) {}

  bool allow_start_boatman_npc() const override { return books_.has_come(); }
  int level() const override { return books_.terms.level; }
  std::optional<boatman_record> boatman_info() const override { return books_.record; }

  bool is_out() const override { return is_out_; }
  void set_is_out(bool out) override { is_out_ = out; }
  void set_bubble_icons(std::string_view background, std::string_view thought) override {
    // The icons are copied into strings, so the caller's views need not last.
    bubble_bg_icon = background;
    bubble_thought_icon = thought;
  }

  bool is_hire() const override { return books_.hire_left() > 0ms; }
  // Rounding up keeps this in step with is_hire: with 300 ms left he is still hired and the time
  // reads 1 second, not 0.
  whole_seconds hire_time() const override { return rounded_up(books_.hire_left()); }
  bool is_have_promo() const override {
    return std::ranges::any_of(books_.terms.hire,
                               [](const auto& each) { return each.promotion.has_value(); });
  }
  int hire_days(int option) const override { return hire_option(option).days; }
  int hire_price(int option) const override { return hire_option(option).price; }
  // Promotions are numbered from 1, the other hire methods count from 0, so promotion(1) belongs
  // to hire_days(0).
  std::optional<int> promotion(int number) const override { return hire_option(number - 1).promotion; }
  reward_list get_hire_cost(int option) const override { return hire_option(option).cost(); }

  whole_seconds time_to_free_search() const override { return rounded_up(books_.rest_left()); }
  int get_speedup_cost() const override { return server::speed_up_price(books_.rest_left()); }
  void boatman_speed_up(callback answered) override {
    // The callback is given for both outcomes, so the caller hears of a refusal too;
    // search_product passes its own for success only.
    link_.send("boatman_speed_up", [this] { return books_.speed_up(); }, {answered, answered});
  }

  void search_product(int type_id, callback done) override {
    link_.send("boatman_search", [this, type_id] { return books_.search(type_id); },
               {.success = std::move(done)});
  }
  bool is_product_found() const override { return books_.is_product_found(); }
  void cancel_product(int type_id) override {
    link_.send("boatman_cancel", [this, type_id] { return books_.cancel(type_id); });
  }
  reward_list get_buy_cost(int box) const override { return books_.cost_of(box); }

  bool reward_ready() const override { return books_.bought.has_value(); }
  std::string_view get_reward_type() const override {
    // The view is empty while nothing has been bought.
    return books_.bought ? books_.bought->item->type_name : std::string_view();
  }
  bool check_empty_slot_for_reward() const override { return books_.has_room_for_delivery(); }
  reward_list get_product_obtained_rewards() const override {
    return books_.bought ? books_.bought->goods() : reward_list{};
  }

  std::string bubble_bg_icon;
  std::string bubble_thought_icon;

 private:
  const boatman_terms::hire_option& hire_option(int index) const {
    // An index outside the list, a negative one included, makes at throw.
    return books_.terms.hire.at(static_cast<std::size_t>(index));
  }

  boathouse& books_;
  server_link& link_;
  bool is_out_ = true;
};

}  // namespace brek::standin
