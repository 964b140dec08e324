/*
 * Draws neighbours, free slots and the buying cell as one list, chosen by index. count_cells takes
 * a snapshot of the roster for each build, and create_cell relies on it, so the count has to come
 * first. Users without a record leave their badge in badges_without_profile_, which one request
 * then fills. Buying a slot and redrawing after a removal are left to the host.
 */
#include "social/friends/neighbour_list_page.h"

#include "core/set_scale_on_press.h"
#include "core/text.h"
#include "core/user_profiles.h"
#include "engine/game_state.h"

namespace brek {

void neighbour_list_page::create_show_friends_page(widget& container) {
  list_ = create_list("ui_show_friends_page", container,
                      {std::bind_front(&neighbour_list_page::count_cells, this),
                       std::bind_front(&neighbour_list_page::create_cell, this)});
  // The cells collect the badges that lack a profile, so the request has to follow the building of
  // the list.
  request_missing_profiles();
  if (need_move_to_end_buddies_) show_last_page();
}

void neighbour_list_page::refresh() {
  if (!list_) return;
  list_->update_content();
  request_missing_profiles();
  show_last_page();
}

int neighbour_list_page::count_cells() {
  // get_slot_count rereads the friends, so buddies() has to be asked after it. With 3 neighbours
  // and 2 free slots, slots_ is 5 and the list has 6 cells: 0 to 2 are neighbours, 3 and 4 are
  // free, and 5 buys a slot.
  slots_ = host_.roster().get_slot_count().all;
  buddies_ = host_.roster().buddies();
  badges_without_profile_.clear();
  return slots_ + 1;
}

ref<widget> neighbour_list_page::create_cell(list_view& list, int index, rectangle rect) {
  auto cell = build_cell(index == slots_ ? "ui_show_friends_addcell" : "ui_show_friends_cell", list, rect);
  if (index == slots_) {
    fill_buy_cell(cell);
  } else if (index >= std::ssize(buddies_)) {
    fill_free_slot(cell);
  } else {
    fill_neighbour(cell, buddies_[static_cast<std::size_t>(index)]);
  }
  return cell;
}

void neighbour_list_page::fill_neighbour(const ref<widget>& cell, const std::string& user_id) {
  ui_.set_action("visit_button", [this, user_id] { visit(user_id); }, cell);
  ui_.set_action("delete_button", [this, user_id] { propose_removal(user_id); }, cell);
  const auto badge = cell->find_child("user_container");
  if (!fill_badge(user_id, badge)) badges_without_profile_.emplace(user_id, badge);
}

void neighbour_list_page::fill_free_slot(const ref<widget>& cell) {
  // The layout is that of a neighbour's cell, so the parts that need a user are hidden and the
  // visit button leads to the suggestions.
  ui_.show_all({"star", "delete_button", "important"}, false, cell);
  ui_.set_caption("name_lbl", text("*BrekAddFriend", "Add friend"), cell);
  set_button_title(cell, "visit_button", text("*BrekFriendPanel_add", "Add"));
  ui_.set_action("visit_button", [this] { host_.offer_suggestions(); }, cell);
}

void neighbour_list_page::fill_buy_cell(const ref<widget>& cell) {
  const auto button = cell->find_child("button_add_slot");
  ui_.set_caption("buy_slot_price", host_.costs().price_increase_limit, button);
  set_scales_on_press(services_, button, {}, [this] { host_.on_add_slot(); });
}

// A found record counts as success even if the badge is null, so such a user is not put down for
// the profile request.
bool neighbour_list_page::fill_badge(const std::string& user_id, const ref<widget>& badge) {
  const auto record = host_.roster().get_user_info(user_id);
  if (record && badge) host_.roster().set_buddy_info(&*record, badge, false);
  return record.has_value();
}

// One query for all cells: the friends service keeps a single completion action.
void neighbour_list_page::request_missing_profiles() {
  std::vector<std::string> ids;
  ids.reserve(badges_without_profile_.size());
  for (const auto& [id, badge] : badges_without_profile_) ids.push_back(id);
  // The map is read when the answer arrives, so after a rebuild in the meantime it is the new
  // badges that are filled.
  const auto fill_badges = guard([this] {
    for (const auto& [id, badge] : badges_without_profile_) fill_badge(id, badge);
  });
  request_users_by_id(services_, ids, fill_badges);
}

void neighbour_list_page::show_last_page() { list_->set_active_page(list_->pages_count() - 1); }

void neighbour_list_page::visit(const std::string& user_id) {
  dialog_.end_dialog();
  services_.native().visit_friend(user_id);
}

void neighbour_list_page::propose_removal(const std::string& user_id) {
  const auto question = text("*BrekRemoveNeighborDlgDescription", "Are You sure You want to delete friend?");
  // The same refresh serves success and failure. The button's action holds the service and copies
  // of the rest, so the removal itself does not go through the page.
  const auto refresh = guard([this] { host_.on_neighbors_ready(); });
  show_notice(
      services_, format_text(question, host_.roster().get_friend_info(user_id).name),
      [&manager = manager_, user_id, refresh] { manager.remove_neighbor(user_id, refresh, refresh); });
}

}  // namespace brek
