/*
 * Shows suggested players one by one and, while there are none, a cool-down panel with a progress
 * bar. neighbors_query asks the manager, whose answer comes back through its callback slots and
 * goes on to the host; if this tab is active, the host calls refresh, which takes the list and
 * picks one of three panels. count_down runs on the host's timer and queries again once the wait
 * is over. wait_suggest_ and failed_ hold back further queries, and together with noslots_ they
 * choose the message on the cool-down panel.
 */
#include "social/friends/suggestions_page.h"

#include "core/set_scale_on_press.h"
#include "core/text.h"
#include "core/user_profiles.h"
#include "engine/controls.h"
#include "engine/dialogs.h"
#include "engine/game_state.h"
#include "engine/statistics.h"
#include "engine/windows.h"

namespace brek {

void suggestions_page::create_invite_friend_page(widget& container) {
  neighbors_query(false);

  invite_page_ = create_panel("ui_invite_friend_page", container);
  ui_.set_action("invite_button", [this] { invite_buddy(); }, invite_page_);
  ui_.set_action("pass_button", [this] { remove_first_buddy(); }, invite_page_);

  invite_progress_ = create_panel("ui_invite_progress", container);
  ui_.set_action("add_slot_button", [this] { host_.on_add_slot(); }, invite_progress_);
  set_scales_on_press(services_, invite_progress_->find_child("speed_up_button"),
                      [this] { neighbors_query(true); });
  // The button stays hidden until update_label_message finds that a query was refused for want of
  // a slot.
  hide_add_slot_button();
  update_label_message();

  need_level_ = create_panel("ui_invite_fr_message", container);
  show_invite_page_content();
}

void suggestions_page::refresh() {
  // Without a new list the old one stays, and the panel is still chosen anew below.
  if (auto list = manager_.get_neighbors_list()) set_buddies_info(std::move(*list));
  show_invite_page_content();
}

// Does its work only while the cool-down panel is visible, so hide_cool_down also stops the
// automatic queries when another tab opens.
void suggestions_page::count_down() {
  if (!invite_progress_ || !invite_progress_->visible()) return;
  ask_again_for_new_slot();
  const auto bar = invite_progress_->find<progress_bar>("progress");
  if (!bar) return;

  const milliseconds now = services_.clock().get_server_time_msec();
  // The first tick after show_progress sets the start of the count. With a wait of 90 s and a
  // first tick at 1000000 ms, a tick at 1030000 ms leaves 60 s.
  if (!progress_time_) progress_time_ = now;
  const whole_seconds remaining = rounded_up(expiration_time_ - (now - *progress_time_));
  if (remaining <= 0s) {
    // The panel stays up until the answer arrives, so later ticks come here again; the flags in
    // neighbors_query stop them from sending more.
    neighbors_query(false);
    return;
  }
  bar->set_pos(seconds(host_.costs().time - remaining).count());
  ui_.set_caption("timer", ui_.str_time(remaining), invite_progress_);
}

// A paid query needs enough gold before anything else happens, and it too is dropped while another
// one is outstanding or after a failure.
void suggestions_page::neighbors_query(bool paid) {
  const int price = host_.costs().price_suggest;
  if (paid && !ui_.check_enough_money(price, currency::gold)) return;
  // invite_buddy puts its own handler into the error slot, so the query handlers are set again
  // here, before the early return.
  register_query_handlers();
  if (wait_suggest_ || failed_) return;

  wait_suggest_ = true;
  manager_.neighbors_query(paid);
  if (paid) services_.statistics().send_statisticts_accelerate("buddies_speedup", "", price);
}

void suggestions_page::hide_add_slot_button() {
  if (invite_progress_) ui_.show("add_slot_button", false, invite_progress_);
}

void suggestions_page::hide_cool_down() {
  if (invite_progress_) invite_progress_->set_visible(false);
}

// Each answer first changes the state and then redraws the message, in that order, because the
// message is chosen from the flags. The handlers go through guard, since the manager's slots are
// not owned by this page.
void suggestions_page::register_query_handlers() {
  const auto handler = [this](auto step) {
    return guard([this, step] {
      step();
      update_label_message();
    });
  };
  neighbour_callbacks& slots = manager_.callbacks();
  slots.neighbors_ready_cb = slots.neighbors_ready_offline_cb = handler([this] {
    wait_suggest_ = false;
    host_.on_neighbors_ready();
  });
  slots.neighbors_invite_error_cb = handler([this] {
    failed_ = true;
    host_.on_neighbors_ready();
  });
  slots.friend_exists_cb = handler([this] {
    wait_suggest_ = false;
    on_friend_exists();
  });
  // wait_suggest_ stays true here, so the ticks send nothing more until ask_again_for_new_slot
  // sees a higher limit than the one noted now.
  slots.show_qv_neighbors_noslots_cb = handler([this] {
    noslots_ = true;
    free_slots_at_refusal_ = manager_.max_neighbors();
  });
}

// A query that found no slot gets no other answer, so the page would wait for it until the dialog closes.
void suggestions_page::ask_again_for_new_slot() {
  // If the limit was 10 at the refusal, nothing happens while it is 10 or less; at 11 the note is
  // dropped and one free query goes out.
  if (!free_slots_at_refusal_ || manager_.max_neighbors() <= *free_slots_at_refusal_) return;
  free_slots_at_refusal_.reset();
  // The wait flag must fall before the call below, or neighbors_query would return without
  // sending.
  noslots_ = wait_suggest_ = false;
  neighbors_query(false);
}

void suggestions_page::on_friend_exists() {
  if (host_.active_tab() != neighbours_tab::suggestions) return;
  show_notice(services_, text("*BrekFriendExist", "Friend already exists!"));
  remove_first_buddy();
}

void suggestions_page::set_buddies_info(std::vector<friend_record> list) {
  new_buddies_ = std::move(list);
  std::vector<std::string> ids;
  ids.reserve(new_buddies_.size());
  for (const auto& buddy : new_buddies_) ids.push_back(buddy.user_id);
  // The profiles arrive later, so the panel is drawn once more when they do; refresh has already
  // drawn it with what was known.
  request_users_by_id(services_, ids, guard([this] { show_invite_page_content(); }));
}

void suggestions_page::invite_buddy() {
  if (new_buddies_.empty()) return;
  // No second invitation starts while one is unanswered, so a repeated press does nothing.
  auto answered = inviting_.try_start_any();
  if (!answered) return;
  neighbour_callbacks& slots = manager_.callbacks();
  slots.neighbors_invite_complete_cb = guard([this] { on_neighbors_invite_complete(); });
  // A failed invitation just refreshes the page. It does not set failed_, so later queries remain
  // possible.
  slots.neighbors_invite_error_cb = guard([this] { host_.on_neighbors_ready(); });
  manager_.neighbors_invite(new_buddies_.front().user_id, std::move(*answered));
}

void suggestions_page::on_neighbors_invite_complete() {
  const auto message = text("*BrekInviteSuccess", "User was successfully invited");
  // The candidate is passed on when the message is dismissed, whether by the button or by closing
  // it.
  const auto on_invite_message = guard([this] { remove_first_buddy(); });
  services_.dialogs().show_message_box({.dlg_title = message,
                                        .dlg_text = message,
                                        .button_text = text("*BrekOk", "Ok"),
                                        .on_ok_callback = on_invite_message,
                                        .on_close_callback = on_invite_message});
}

// The page changes when the service has answered.
void suggestions_page::remove_first_buddy() {
  // The local list is left as it is; the next candidate shows once refresh has taken the manager's
  // new list.
  if (!new_buddies_.empty()) manager_.neighbors_next(new_buddies_.front().user_id);
}

ref<widget> suggestions_page::create_panel(std::string_view layout, widget& container) {
  auto panel = services_.json_ui_manager().create_widget(container, "pell_widget",
                                                         {0, 0, container.rect().w, container.rect().h});
  ui_.load_content(layout, *panel);
  panel->set_visible(false);
  return panel;
}

// Chooses the panel by level first, then by whether a candidate is left. It can be called before
// the panels exist, for instance by an answer that comes early, and then does nothing.
void suggestions_page::show_invite_page_content() {
  if (!invite_page_ || !invite_progress_ || !need_level_) return;
  if (services_.native().level() < neighbours_min_level) {
    show_only(need_level_);
  } else if (!new_buddies_.empty()) {
    show_buddy_info();
  } else {
    show_progress();
  }
}

void suggestions_page::show_only(const ref<widget>& panel) {
  // All three panels must exist; the callers are reached through the check in
  // show_invite_page_content.
  for (const auto& each : {invite_page_, invite_progress_, need_level_}) each->set_visible(each == panel);
}

void suggestions_page::show_buddy_info() {
  show_only(invite_page_);
  host_.roster().set_buddy_info(&new_buddies_.front(), invite_page_->find_child("user_container"), false);
  ui_.set_caption("you_can_label",
                  format_text(text("*BrekYouCanInviteYet", "You can invite yet"), new_buddies_.size()),
                  invite_page_);
}

void suggestions_page::show_progress() {
  show_only(invite_progress_);
  expiration_time_ = manager_.wait_time();
  // Forgets the old start, so that the new wait is counted from the next tick and not from an
  // earlier cool-down.
  progress_time_.reset();

  const neighbour_costs& costs = host_.costs();
  if (const auto bar = invite_progress_->find<progress_bar>("progress")) {
    bar->set_range(0, seconds(costs.time).count());
    // The bar shows the time already passed: with a full time of 600 s and 150 s still to wait, it
    // stands at 450.
    bar->set_pos(seconds(costs.time - rounded_up(expiration_time_)).count());
  }
  ui_.set_caption("buckses_sum", costs.price_suggest, invite_progress_);
  update_label_message();
}

// The missing slot comes before the wait, because after such a refusal wait_suggest_ is still true
// and would hide the offer of a slot behind the waiting text.
void suggestions_page::update_label_message() {
  if (host_.active_tab() != neighbours_tab::suggestions || !invite_progress_) return;
  if (noslots_) {
    show_message(no_slots_text(), false);
    ui_.show("add_slot_button", true, invite_progress_);
  } else if (wait_suggest_ || failed_) {
    show_message(text("*BrekPleaseWait", "Please wait"), false);
  } else {
    show_message(format_text(text("*BrekYouAlreadyVisitedMax", "You already visited max friends"),
                             host_.costs().price_suggest),
                 true);
  }
}

void suggestions_page::show_message(std::string_view message, bool with_clock) {
  ui_.set_caption("invitation_message", message, invite_progress_);
  // The speed-up button, the timer and the bar's background appear together, and only when neither
  // a refusal, a query nor a failure is pending.
  ui_.show_all({"speed_up_button", "timer", "progress_bg"}, with_clock, invite_progress_);
}

}  // namespace brek
