#pragma once

#include <functional>
#include <string>

#include "trade/market/market_friends.h"

namespace brek {

// The market dialog's header, and its two buttons that lead from market to market.
class market_navigation {
 public:
  struct host_hooks {
    // Answers false to a tap that must not lead anywhere.
    std::function<bool(widget& button)> allows_tap;
    callback on_leaving_for_friend;
    callback on_leaving_for_home;
  };

  market_navigation(ui_utils& ui, widget& dialog, market_friends& friends, host_hooks hooks)
      : ui_(ui), services_(ui.engine()), dialog_(dialog), friends_(friends), hooks_(std::move(hooks)) {}

  void update_header() const;
  void rebuild_buttons();

 private:
  std::string get_farm_name() const;
  widget& button_of(std::string_view prefix) const;
  void create_ref(std::optional<int> position, std::string_view prefix);
  void show_button(std::string_view prefix, const std::string& user_id, std::string_view name, callback go);
  void load_friend_market(const std::string& user_id) const;
  void load_home_market() const;

  ui_utils& ui_;
  services& services_;
  widget& dialog_;
  market_friends& friends_;
  host_hooks hooks_;
};

}  // namespace brek
