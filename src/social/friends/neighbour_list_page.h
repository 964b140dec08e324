#pragma once

#include <map>
#include <string>
#include <vector>

#include "social/friends/neighbours_page.h"

namespace brek {

// A cell for each neighbour and each free slot, and a last one that buys a slot.
class neighbour_list_page : public neighbours_page {
 public:
  using neighbours_page::neighbours_page;

  void create_show_friends_page(widget& container);
  void refresh();
  // From now on the list opens at the cell that buys a slot.
  void open_at_end() { need_move_to_end_buddies_ = true; }

 private:
  int count_cells();
  ref<widget> create_cell(list_view& list, int index, rectangle rect);
  void fill_neighbour(const ref<widget>& cell, const std::string& user_id);
  void fill_free_slot(const ref<widget>& cell);
  void fill_buy_cell(const ref<widget>& cell);
  bool fill_badge(const std::string& user_id, const ref<widget>& badge);
  void request_missing_profiles();
  void show_last_page();

  void visit(const std::string& user_id);
  void propose_removal(const std::string& user_id);

  ref<list_view> list_;
  bool need_move_to_end_buddies_ = false;

  // Read once for each build of the list.
  std::vector<std::string> buddies_;
  int slots_ = 0;
  std::map<std::string, ref<widget>> badges_without_profile_;
};

}  // namespace brek
