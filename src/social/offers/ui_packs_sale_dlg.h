#pragma once

#include "engine/promotions.h"
#include "social/offers/store_offer_dialog.h"

namespace brek {

// Sells up to three item packs for real money while a sale runs.
class ui_packs_sale_dlg : public store_offer_dialog {
 public:
  explicit ui_packs_sale_dlg(dialog_context context) : store_offer_dialog(context) {}

  void on_init_dialog() override;

 private:
  void open_store() override;
  void build_cell(widget& cell, const std::optional<std::string>& offer_key,
                  std::optional<int> bonus_percent);
  void show_item(widget& cell, const object_info& item) const;
  void init_progress(seconds offer_time_end, seconds duration);
  void buy_offer(const std::string& product_id, const pack_item& pack);
};

}  // namespace brek
