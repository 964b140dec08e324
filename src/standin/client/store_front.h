/*
 * Serves three interfaces of the game layer from two sources: the promotion book for current
 * offers, and the shelf for products, prices and bonuses. Queries are answered at once, while a
 * purchase goes through the link and reports through its callbacks.
 */
#pragma once

#include "engine/promotions.h"
#include "engine/store.h"
#include "standin/client/server_link.h"
#include "standin/server/promotion_book.h"

namespace brek::standin {

// The promotions and the platform's store. No money moves: a purchase is the request "purchase" on the link.
class store_front : public part, public promotion_service, public store_catalogue, public purchase_manager {
 public:
  store_front(const promotion_book& book, store_shelf& shelf, server_link& link)
      : book_(book), shelf_(shelf), link_(link) {}

  // The caller gets a record by value, and has to ask again to learn of a later change.
  promotions_record get_promotions() const override { return book_.current; }
  std::string get_product_id_by_key(std::string_view offer_key) const override;
  std::optional<pack_item> get_pack_item(std::string_view product_id) const override;
  std::optional<int> get_group_bonus_by_pay_group(int pay_group) const override {
    return shelf_.group_bonus(pay_group);
  }
  int get_coins_for_current_level(int start_coins) const override {
    return shelf_.coins_for_level(start_coins);
  }

  std::vector<store_product> get_packs() const override { return listed_in(product_list::packs); }
  std::vector<store_product> get_flash_sales() const override { return listed_in(product_list::flash_sales); }
  std::string get_price(std::string_view product_id) const override;

  void purchase(const store_product& product, callback success, callback error) override;

 private:
  // Does the work of get_packs and get_flash_sales, which differ only in the list they name.
  std::vector<store_product> listed_in(product_list list) const;

  const promotion_book& book_;
  // Not const, unlike the book, since a purchase makes the shelf deliver.
  store_shelf& shelf_;
  server_link& link_;
};

}  // namespace brek::standin
