#pragma once

#include "engine/commands.h"
#include "engine/promotions.h"
#include "social/offers/store_offer_dialog.h"

namespace brek {

// The flash sale's one offer: gold for real money, or coins for gold.
class ui_special_offer_dlg : public store_offer_dialog {
 public:
  explicit ui_special_offer_dlg(dialog_context context) : store_offer_dialog(context) {}

  void on_init_dialog() override;

 private:
  void open_store() override;

  void show_offer();
  void show_price();
  void show_old_price(int amount);
  void show_sale_badge();

  void buy_offer(int shown_amount);
  // Nothing while a purchase is under way.
  std::optional<command_callbacks> purchase_steps(int shown_amount);
  std::optional<double> price_in_gold() const;

  bool sells_gold() const { return offer_.type == flash_offer_type::gold; }
  int amount_before_sale() const;

  flash_offer offer_;
  std::string product_id_;
  pack_item pack_;
};

}  // namespace brek
