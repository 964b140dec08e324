#pragma once

#include <string>
#include <string_view>

#include "core/ui_utils.h"
#include "engine/neighbours.h"
#include "social/friends/friends_params.h"
#include "social/friends/neighbour_roster.h"

namespace brek {

inline constexpr int neighbours_min_level = 7;

struct neighbour_costs {
  int price_suggest = 1;    // Of skipping the cool-down, in gold.
  whole_seconds time = 8h;  // The whole cool-down.
  int price_increase_limit = 5;
};

// What a page asks of the neighbours dialog.
class neighbours_host {
 public:
  virtual ~neighbours_host() = default;

  virtual neighbour_roster& roster() = 0;
  virtual const neighbour_costs& costs() const = 0;
  virtual neighbours_tab active_tab() const = 0;

  // Redraws the active tab, after a change that the service has reported.
  virtual void on_neighbors_ready() = 0;
  virtual void on_add_slot() = 0;
  // Both lead to another tab.
  virtual void offer_slot() = 0;
  virtual void offer_suggestions() = 0;
};

// Base of the three pages. A page lives as long as the dialog; its widgets may go with every change of tab.
class neighbours_page {
 public:
  neighbours_page(neighbours_host& host, ui_utils& ui, dialog_window& dialog)
      : host_(host),
        ui_(ui),
        services_(ui.engine()),
        manager_(services_.friends_manager()),
        dialog_(dialog) {}

 protected:
  std::string text(std::string_view key, std::string_view fallback) const;
  std::string no_slots_text() const;
  // Builds a layout with the list "friends_spinboard" into `container`, and fills that list.
  ref<list_view> create_list(std::string_view layout, widget& container, list_delegate delegate) const;
  ref<widget> build_cell(std::string_view layout, list_view& list, rectangle rect) const;
  void set_button_title(const ref<widget>& cell, std::string_view button, std::string_view title) const;

  template <class Function>
  callback guard(Function function) const {
    return brek::guard(dialog_, std::move(function));
  }

  neighbours_host& host_;
  ui_utils& ui_;
  services& services_;
  neighbour_service& manager_;
  dialog_window& dialog_;
};

// The engine's box without a title, and with the button "Ok".
void show_notice(services& services, std::string message, callback on_ok = {});

}  // namespace brek
