/*
 * Lists the pending requests and lets the player accept or skip them. count_cells takes the
 * snapshot that create_cell indexes. Answers go through answering_, which keeps one request per
 * user under way, and then the host redraws the active tab. An accept also leaves the user's id in
 * show_message_for_user_id_, which success_invited_message uses up to report the outcome.
 */
#include "social/friends/requests_page.h"

#include "core/text.h"
#include "core/user_profiles.h"

namespace brek {

void requests_page::create_your_invitation_page(widget& container) {
  manager_.callbacks().neighbors_invite_complete_cb = {};
  manager_.callbacks().neighbors_invite_error_cb = {};
  list_ = create_list("ui_invitations_page", container,
                      {std::bind_front(&requests_page::count_cells, this),
                       std::bind_front(&requests_page::create_cell, this)});
}

void requests_page::refresh() {
  if (list_) list_->update_content();
}

void requests_page::success_invited_message() {
  // Taking the id out empties the field, so an accept is reported once at most.
  const auto id = std::exchange(show_message_for_user_id_, {});
  if (!id) return;
  neighbour_roster& roster = host_.roster();
  roster.cache_friends();

  const auto record = roster.get_user_info(*id);
  const auto name =
      get_user_name(services_, record ? &*record : nullptr, services_.friends().get_user_by_id(*id));
  const friend_record* buddy = roster.get_real_friend_info(*id);
  // The wording rests on the friend record just cached, not on the service's answer: a user who
  // did not become a neighbour gets the second text.
  const auto message = buddy && buddy->is_neighbor
                           ? text("*BrekBuddyAdded", "%s has become your buddy")
                           : text("*BrekFriendCantAddFriend", "%s can't add friends anymore.");
  ui_.show_message_box_ext({.dlg_title = "",
                            .dlg_text = format_text(message, name),
                            .btn1_text = text("*BrekOk", "Ok"),
                            .btn1_ok_type = true});
}

int requests_page::count_cells() {
  requests_ = manager_.get_pending_buddies();
  return static_cast<int>(requests_.size());
}

ref<widget> requests_page::create_cell(list_view& list, int index, rectangle rect) {
  const friend_record& request = requests_.at(static_cast<std::size_t>(index));
  auto cell = build_cell("ui_show_friends_cell", list, rect);
  set_button_title(cell, "visit_button", text("*BrekFriendPanel_accept", "Accept"));
  set_button_title(cell, "delete_button", text("*BrekSkip", "Skip"));
  // The actions keep a copy of the id, because the next count replaces requests_ and the reference
  // to this request would dangle.
  ui_.set_action("visit_button", [this, id = request.user_id] { accept(id); }, cell);
  ui_.set_action("delete_button", [this, id = request.user_id] { skip(id); }, cell);
  host_.roster().set_buddy_info(&request, cell->find_child("user_container"), false);
  return cell;
}

void requests_page::accept(const std::string& user_id) {
  if (answering_[user_id].under_way()) return;
  // max_neighbors() is taken as the number of slots still free, as in get_slot_count, so at zero
  // the player is offered a slot instead.
  if (manager_.max_neighbors() <= 0) {
    max_neighbors_message();
    return;
  }
  auto done = answering_[user_id].try_start_any(guard([this, user_id] {
    host_.on_neighbors_ready();
    show_message_for_user_id_ = user_id;
  }));
  if (done) manager_.accept_invite_request(user_id, std::move(*done));
}

void requests_page::skip(const std::string& user_id) {
  // Accept and skip share one entry per user, so while either is under way the other does nothing.
  // Skipping needs no free slot.
  auto done = answering_[user_id].try_start_any(guard([this] { host_.on_neighbors_ready(); }));
  if (done) manager_.cancel_invite_request(user_id, std::move(*done));
}

// Only the first button has an action, which leads to the slot offer.
void requests_page::max_neighbors_message() {
  ui_.show_message_box_ext({.dlg_title = "",
                            .dlg_text = no_slots_text(),
                            .btn1_text = text("*BrekYes", "Yes"),
                            .btn2_text = text("*BrekNo", "No"),
                            .btn1_ok_type = true,
                            .btn1_callback = guard([this] { host_.offer_slot(); })});
}

}  // namespace brek
