#pragma once

#include <optional>

#include "core/script_dialog.h"
#include "core/single_request.h"
#include "engine/market.h"
#include "trade/market/ad_panel.h"

namespace brek {

// One of the player's boxes on sale: it can be advertised, or its goods taken back.
class ui_market_sale_edit : public script_dialog, public dialog_params<open_dialog_params> {
 public:
  explicit ui_market_sale_edit(dialog_context context);

  void on_init_dialog() override;
  void update_dialog() override { update_advertising(); }
  void on_timer(milliseconds tick) override;

 private:
  int slot() const { return params.slot_idx.value_or(0); }
  void set_info();
  ad_state current_ad_state() const;
  void update_advertising();
  void skip_ad_wait();
  void order_ad();
  void take_back();

  market_service& market_;
  std::optional<ad_panel> panel_;
  single_request skipping_ad_wait_;
};

}  // namespace brek
