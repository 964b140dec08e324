#pragma once

#include "core/ui_utils.h"
#include "engine/market.h"

namespace brek {

enum class box_kind { free, on_sale, sold, friends_control, gold_control };

// Draws a widget that was built from "ui_market_box_item". What its layout lacks is skipped.
class box_view {
 public:
  box_view(ui_utils& ui, widget& box) : ui_(ui), services_(ui.engine()), box_(box) {}

  // Shows the elements of this kind and hides those of the others.
  void show_kind(box_kind kind, bool is_own) const;
  void show_ad_mark(bool shown) const { show("newspaper", shown); }
  void show_goods(const market_slot& goods) const;
  void show_unlock_terms(int price, int missing_friends) const;

 private:
  void show(std::string_view tag, bool visible) const;
  void set_count_label(std::string_view text) const;
  void resize_info_lbl(widget& label, widget& text) const;

  ui_utils& ui_;
  services& services_;
  widget& box_;
};

}  // namespace brek
