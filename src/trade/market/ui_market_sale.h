#pragma once

#include <optional>

#include "core/existing.h"
#include "core/script_dialog.h"
#include "core/single_request.h"
#include "core/ui_barn_silo_tabwidget.h"
#include "engine/market.h"
#include "trade/market/ad_panel.h"
#include "trade/market/sale_form.h"

namespace brek {

// Puts goods from the barn or the silo up for sale in one free box.
class ui_market_sale : public script_dialog, public dialog_params<open_dialog_params> {
 public:
  explicit ui_market_sale(dialog_context context);

  void on_init_dialog() override;
  void on_timer(milliseconds tick) override;

 private:
  void update_visual();
  void select_item(const object_info& item, int stock);
  void update_advertising();
  void toggle_ad();
  void skip_ad_wait();
  void sell();
  // For what only the panel's own widgets call; a layout may have no panel.
  ad_panel& panel() { return existing(panel_, "the advertising panel"); }

  market_service& market_;
  ui_barn_silo_tabwidget picker_;
  sale_form form_;
  std::optional<ad_panel> panel_;
  single_request skipping_ad_wait_;
  int sell_item_id_ = 0;
  bool need_advertise_ = true;
  bool start_free_adv_ = false;  // The wait for a free ad was seen running.
};

}  // namespace brek
