/*
 * Declares the dialog that owns the three neighbour pages and serves them as neighbours_host. The
 * pages hold no copy of the shared state: they ask the host for it and report back to it. The base
 * is private, so these calls are open to the pages, which are given the host, and not to users of
 * the dialog.
 */
#pragma once

#include "core/script_dialog.h"
#include "core/single_request.h"
#include "social/friends/neighbour_list_page.h"
#include "social/friends/requests_page.h"
#include "social/friends/suggestions_page.h"

namespace brek {

// The neighbours dialog: three tabs, and the slots and costs that they share.
class ui_invite_friends : public script_dialog,
                          public dialog_params<invite_friends_params>,
                          private neighbours_host {
 public:
  explicit ui_invite_friends(dialog_context context);

  void on_init_dialog() override;
  // The first tab is opened after on_init_dialog has added the tabs.
  void on_post_init_dialog() override { activate(params.active_tab); }
  void create_page(std::string_view page_name, widget& container) override;
  void on_timer(milliseconds tick) override;
  void notify_callback(std::string_view provider_id, std::string_view event_id) override;

 private:
  neighbour_roster& roster() override { return roster_; }
  // Given by reference, so the pages see the values that take_costs writes later.
  const neighbour_costs& costs() const override { return costs_; }
  neighbours_tab active_tab() const override { return active_tab_; }
  void on_neighbors_ready() override;
  void on_add_slot() override;
  void on_slot_bought();
  void offer_slot() override;
  void offer_suggestions() override { activate_invite_tab_ = true; }

  void take_costs();
  void activate(neighbours_tab tab) { dialog_.activate_tab(static_cast<int>(tab)); }
  void update_free_place_label();
  void update_requests_counter();

  neighbour_roster roster_{ui_};
  neighbour_costs costs_;
  neighbours_tab active_tab_ = neighbours_tab::suggestions;
  // Set by offer_suggestions and cleared by the tick that changes the tab.
  bool activate_invite_tab_ = false;
  single_request buying_slot_;

  // The pages come after the state that they reach through the host, so they are built later and
  // destroyed sooner than it.
  suggestions_page suggestions_{*this, ui_, dialog_};
  requests_page requests_{*this, ui_, dialog_};
  neighbour_list_page list_{*this, ui_, dialog_};
};

}  // namespace brek
