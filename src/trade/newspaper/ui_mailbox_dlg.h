#pragma once

#include <map>
#include <vector>

#include "core/script_dialog.h"
#include "core/single_request.h"
#include "core/users.h"
#include "engine/book_view.h"
#include "trade/newspaper/newspaper_entries.h"
#include "trade/newspaper/visited_ads.h"

namespace brek {

// The newspaper: a book of the deal of the day, the friends' market ads and a link to the game's Facebook
// page. It stays open while one of its commands runs.
class ui_mailbox_dlg : public script_dialog {
 public:
  ui_mailbox_dlg(dialog_context context, visited_ads& selected_item_ids);

  void on_init_dialog() override;
  void on_timer(milliseconds tick) override;

 private:
  enum class deal_state { offered, bought, removed };

  // The book, in ui_mailbox_dlg.cpp.
  void on_success_get_ads();
  void on_error_get_ads();
  void create_book();
  ref<widget> create_book_page(book_view& book, int index, rectangle rect);
  void create_cell(widget& cell, std::size_t entry_index);
  void create_ad_cell(widget& cell, const newspaper_ad& ad);
  void create_facebook_cell(widget& cell);
  void actualize_paper_adv();
  void on_ad_released(const widget& cell, const newspaper_ad& ad);
  void show_unavailable(const widget& cell) const;
  void close_dlg();
  // While one of its commands runs, a close waits for its end.
  bool need_await_command_end() const { return loading_ads_.under_way() || buying_deal_.under_way(); }

  // The deal of the day, in ui_mailbox_deal.cpp.
  void create_material_promotion(widget& cell, const deal_offer& offer);
  void on_deal_released(widget& cell, const deal_offer& offer);
  void on_deal_confirmed(const ref<widget>& cell, const deal_offer& offer);
  void offer_more_gold() const;
  void buy_deal(const ref<widget>& cell, const deal_offer& offer);
  void on_deal_bought();
  void remove_deal();
  void end_dialog() override;

  visited_ads& selected_item_ids_;
  const page_format format_;
  users friends_;
  bool is_tutorial_mode_ = false;

  ref<book_view> paper_;
  std::vector<newspaper_entry> ads_info_;
  int global_item_count_ = 0;  // Counted once, so that the book keeps its pages when the deal goes.
  std::map<std::size_t, ref<widget>> cell_items_;

  single_request loading_ads_;
  single_request buying_deal_;
  bool need_close_dialog_ = false;
  deal_state deal_ = deal_state::offered;
};

}  // namespace brek
