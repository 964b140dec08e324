/*
 * Declares the market as the game layer sees it, joining the hall's books with the changes still
 * on their way to the server. Questions about a single slot are answered through box_at, and
 * prices and limits come straight from the hall's terms.
 */
#pragma once

#include <list>

#include "engine/dialogs.h"
#include "engine/game_state.h"
#include "engine/market.h"
#include "standin/client/server_link.h"
#include "standin/server/market_hall.h"

namespace brek::standin {

// The market on view. A change to one of the player's boxes is shown and reported at once, and reported again
// with the server's answer. The requests are "market_sell", "market_advertise", "market_skip_ad_wait",
// "market_take_back", "market_collect", "market_add_slot" and "market_buy".
class market_counter : public part, public market_service {
 public:
  // The hall is fetched from the host once, here. References are all that is kept, so the
  // arguments and the hall must outlive the counter.
  market_counter(server& host, server_link& link, const game_state& state, dialog_service& dialogs)
      : server_(host), hall_(host.get<market_hall>()), link_(link), state_(state), dialogs_(dialogs) {}

  int slot_count() const override;
  std::optional<market_slot> get_slot_info(int slot) const override;
  // An expected box counts too: a slot is busy as soon as a sale is sent, and free as soon as its
  // goods are taken back.
  bool is_slot_busy(int slot) const override { return box_at(slot).item != nullptr; }
  int min_level() const override { return hall_.terms().min_level; }

  double price_in_coins(const object_info& item) const override;
  void add_product_to_slot(int slot, int type_id, int quantity, int total_price, bool advertise) override;
  void receive_reward_from_buyed_slot(int slot) override;
  void buy_friend_slot(int slot, std::string_view owner_id, callback completion) override;

  bool is_cancel_available(int slot) const override;
  int delete_slot_price() const override { return hall_.terms().take_back_price; }
  void remove_product_from_slot(int slot) override;

  int price_to_unlock() const override { return hall_.terms().slot_price; }
  void try_to_add_slot(callback answered) override;
  int count_friends_to_unlock() const override { return hall_.friends_to_unlock(); }

  bool is_advertising_slot(int slot) const override { return box_at(slot).ad.has_value(); }
  bool is_published_slot(int slot) const override { return box_at(slot).is_published(); }
  whole_seconds life_interval() const override { return rounded_up(hall_.terms().ad_life); }
  whole_seconds get_adv_time(int slot) const override;
  void advertise_slot(int slot) override;
  whole_seconds get_time_to_start_adv() const override { return rounded_up(hall_.time_to_free_ad()); }
  // The price is given negated, so a term of 2 is returned as -2, while check_gold takes it
  // unchanged.
  int adv_price() const override { return -hall_.terms().ad_price; }
  void accelerate_adv_timer(std::optional<int> slot, callback answered) override;

 private:
  // How a slot should look once its request is accepted. Naming the slot alone means an empty box,
  // which is what collecting, taking back and adding a slot expect.
  struct expected_box {
    int slot = 0;
    market_box box;
  };

  // A free box for a slot that does not exist.
  market_box box_at(int slot) const;
  void change_box(std::string_view request, expected_box expected, std::function<bool()> book,
                  callback answered = {});
  // Opens the dialog for lacking gold itself, and answers whether the price can be paid.
  bool check_gold(int price);

  server& server_;
  market_hall& hall_;
  server_link& link_;
  // Tells whose market is on view, and so whether the unanswered changes apply.
  const game_state& state_;
  dialog_service& dialogs_;
  // Oldest first. It must remain a list, because the handlers of each request hold an iterator to
  // their entry.
  std::list<expected_box> unanswered_;
};

}  // namespace brek::standin
