/*
 * Lists the friends who are not in the game and sends invitations through the social or the
 * secondary network, as params says. The list view asks fill_friends for the count and create_cell
 * for the cells. A press notes the friend as invited and marks the list as out of date, and the
 * next tick rebuilds it without that friend.
 */
#include "social/friends/ui_invite_facebook.h"

#include "engine/neighbours.h"

namespace brek {
namespace {

constexpr std::string_view list_tag = "friends_spinboard";

}  // namespace

ui_invite_facebook::ui_invite_facebook(dialog_context context) : script_dialog(context) {
  bind_action("close_button", [this] { dialog_.end_dialog(); });
  bind_delegate(list_tag, {std::bind_front(&ui_invite_facebook::fill_friends, this),
                           std::bind_front(&ui_invite_facebook::create_cell, this)});
}

void ui_invite_facebook::on_init_dialog() {
  // The friends are cached before the list is created, because filling it reads them.
  users_.cache_friends();
  dialog_.load_content("ui_invite_facebook");
  part<list_view>(list_tag).on_create();
}

void ui_invite_facebook::on_timer(milliseconds) {
  // Clears the mark as it reads it, so several presses between two ticks cost one rebuild.
  if (std::exchange(need_update_, false)) part<list_view>(list_tag).update_content();
}

// Rebuilds list_friends_ from scratch; the indexes given to create_cell refer to this latest
// filling.
int ui_invite_facebook::fill_friends() {
  list_friends_.clear();
  for (const auto& id : users_.get_friends_not_in_game()) {
    const bool left_out = (users_.get_real_friend_info(id)->flags & friend_flag_not_invitable) != 0;
    if (!left_out && !list_invited_.contains(id)) list_friends_.push_back(id);
  }
  return static_cast<int>(list_friends_.size());
}

ref<widget> ui_invite_facebook::create_cell(list_view& list, int index, rectangle rect) {
  const auto& id = list_friends_.at(static_cast<std::size_t>(index));
  auto cell = list.create_child(rect);
  ui_.load_content("ui_invite_friend_cell", *cell);
  // The id is captured by value, since the next fill_friends clears the vector that the reference
  // points into.
  ui_.set_action("visit_button", [this, id] { on_invite_friend_pressed(id); }, cell);
  users_.set_user_info(id, cell->find_child("user_container"), false);
  return cell;
}

void ui_invite_facebook::on_invite_friend_pressed(const std::string& user_id) {
  // The cell stays until the next tick, and each friend is invited once.
  if (!list_invited_.insert(user_id).second) return;
  need_update_ = true;
  auto& manager = services_.friends_manager();
  params.need_GC_friends ? manager.secondary_invite_friend(user_id) : manager.social_invite_friend(user_id);
}

}  // namespace brek
