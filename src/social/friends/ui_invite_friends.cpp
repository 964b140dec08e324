/*
 * Runs the neighbours dialog and acts as host to its three pages, which reach the roster, the
 * costs and the active tab through it. create_page builds the page of the opened tab and records
 * it as active. Answers from the manager come in through on_neighbors_ready, which refreshes the
 * active page alone and then the free places and the request counter. Buying a slot ends on the
 * same path.
 */
#include "social/friends/ui_invite_friends.h"

#include "core/text.h"
#include "engine/game_state.h"
#include "engine/statistics.h"

namespace brek {
namespace {

// The layout spells this tag with a Cyrillic first letter.
constexpr std::string_view counter_tag = "сounter";

}  // namespace

ui_invite_friends::ui_invite_friends(dialog_context context) : script_dialog(context) {
  bind_action("close_button", [this] { dialog_.end_dialog(); });
}

void ui_invite_friends::on_init_dialog() {
  // Below the required level the dialog gives a notice and ends before any tab is added or query
  // sent.
  if (services_.native().level() < neighbours_min_level) {
    show_notice(services_, format_text(text("*BrekRequiredLevel", "Need %d level"), neighbours_min_level));
    dialog_.end_dialog();
    return;
  }
  load_layout("ui_invite_friends_dlg");
  // The order of the tabs must agree with the values of neighbours_tab, which activate passes on
  // as tab numbers.
  dialog_.add_tab(text("*BrekFriendsInvitations", "Friends invitation"), "page_1");
  dialog_.add_tab(text("*BrekYourInvitations", "Your invitations"), "page_2");
  dialog_.add_tab(text("*BrekFriendList", "Friend list"), "page_3");
  roster_.cache_friends();
  // The costs are taken before the first query, so that the pages read the final prices and times.
  take_costs();
  suggestions_.neighbors_query(false);
}

void ui_invite_friends::create_page(std::string_view page_name, widget& container) {
  roster_.cache_friends();
  if (page_name == "page_1") {
    active_tab_ = neighbours_tab::suggestions;
    suggestions_.create_invite_friend_page(container);
  } else if (page_name == "page_2") {
    active_tab_ = neighbours_tab::requests;
    // The cool-down panel outlives its tab; hiding it stops count_down from sending queries while
    // another tab is open.
    suggestions_.hide_cool_down();
    requests_.create_your_invitation_page(container);
  } else if (page_name == "page_3") {
    active_tab_ = neighbours_tab::list;
    suggestions_.hide_cool_down();
    list_.create_show_friends_page(container);
  }
  update_free_place_label();
  update_requests_counter();
}

void ui_invite_friends::on_timer(milliseconds) {
  suggestions_.count_down();
  // offer_suggestions leaves a flag, and the tab changes here on the next tick instead of within
  // the page's own call.
  if (std::exchange(activate_invite_tab_, false)) activate(neighbours_tab::suggestions);
}

void ui_invite_friends::notify_callback(std::string_view provider_id, std::string_view event_id) {
  // Other providers and events are ignored.
  if (provider_id == friends_provider_id && event_id == friends_event_query_complete) {
    requests_.success_invited_message();
  }
}

void ui_invite_friends::on_neighbors_ready() {
  // Hidden before the refresh, because the refresh shows the button again if a slot is still
  // missing.
  suggestions_.hide_add_slot_button();
  roster_.cache_friends();
  switch (active_tab_) {
    case neighbours_tab::suggestions:
      suggestions_.refresh();
      break;
    case neighbours_tab::requests:
      requests_.refresh();
      break;
    case neighbours_tab::list:
      list_.refresh();
      break;
  }
  update_free_place_label();
  update_requests_counter();
}

// Only the server's answer says whether the slot was bought; a refusal changes nothing and says nothing.
void ui_invite_friends::on_add_slot() {
  const int price = costs_.price_increase_limit;
  // The notice and the statistics take only services, the price and a ready text, so they still
  // work if the dialog has closed before the answer. Only the redraw needs the dialog, and it goes
  // through guard.
  const auto bought = [&services = services_, price, notice = text("*BrekSuccessBuySlot", "Success buy slot"),
                       show = guard([this] { on_slot_bought(); })] {
    show_notice(services, notice);
    services.statistics().send_statistics_spent_gold("buddies", price, "");
    show();
  };
  auto answers = buying_slot_.try_start({.success = bought});
  // One purchase at a time: a second press while an answer is pending stops here, before the gold
  // is checked.
  if (!answers || !ui_.check_enough_money(price, currency::gold)) return;
  services_.friends_manager().neighbors_expand_room(std::move(*answers));
}

void ui_invite_friends::on_slot_bought() {
  // Clears the refusal first, so that the refresh below does not bring the slot button back.
  suggestions_.on_slot_bought();
  on_neighbors_ready();
}

void ui_invite_friends::offer_slot() {
  // The list is told to open at its end before the tab is activated, since activating it builds
  // the page.
  list_.open_at_end();
  activate(neighbours_tab::list);
}

void ui_invite_friends::take_costs() {
  // A cost that params leaves out keeps the value already in costs_.
  costs_.price_suggest = params.buddies_suggestion_cost.value_or(costs_.price_suggest);
  costs_.time = params.buddies_suggestion_timeout.value_or(costs_.time);
  costs_.price_increase_limit = params.buddies_limit_increase_cost.value_or(costs_.price_increase_limit);
}

void ui_invite_friends::update_free_place_label() {
  const auto label = dialog_.find_child("free_places_text_label");
  if (!label) return;
  // With 3 places free out of 10 the label ends in "3/10".
  const auto [free, all] = roster_.get_slot_count();
  label->set_caption(format_text(text("*BrekFriendFreePlace", "free place:"), concat(free, "/", all)));
}

void ui_invite_friends::update_requests_counter() {
  const auto counter = dialog_.find_child(counter_tag);
  if (!counter) return;
  const auto count = services_.friends_manager().get_pending_buddies().size();
  const auto label = counter->find_child("count_label");
  // Shown only if someone is waiting and the layout has a label for the number, so no empty badge
  // appears.
  counter->set_visible(count > 0 && label);
  if (label) label->set_caption(to_text(count));
  counter->raise();
}

}  // namespace brek
