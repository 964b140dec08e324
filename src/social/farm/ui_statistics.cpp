/*
 * Fills the farm card from the native state, the day's figures and a cache of friends.
 * update_dialog does all the drawing, and on_init_dialog calls it once the layout is loaded. The
 * owner's name and level come from the player's own data if is_own_farm says so, and otherwise
 * from cached_friend, with a fixed fallback when nothing is known.
 */
#include "social/farm/ui_statistics.h"

#include "engine/farm_statistics.h"
#include "engine/game_state.h"
#include "engine/name_your_farm_params.h"
#include "engine/networks.h"

namespace brek {

ui_statistics::ui_statistics(dialog_context context) : script_dialog(context), friends_(ui_) {
  bind_action("close_button", [this] { dialog_.end_dialog(); });
  bind_action("rename_button", [this] { on_rename_button_action(); });
}

void ui_statistics::on_init_dialog() {
  load_layout("ui_statistics");
  update_dialog();
}

void ui_statistics::update_dialog() {
  // The cache is refreshed first, because a foreign owner's name and level are looked up in it
  // below.
  friends_.cache_friends();
  const std::string& name = services_.native().farm_name();
  const auto& figures = services_.farm_card();
  ui_.set_caption("farm_name",
                  name.empty() ? ui_.tr_ru("*BrekStatisticsFarmIs") + get_farm_owner_name() : name, dialog_);
  ui_.set_caption("day_run_wagon_count", figures.get_daily_board_orders(), dialog_);
  ui_.set_caption("subscribers_count", 0, dialog_);
  ui_.set_caption("day_visit_count", figures.get_daily_visits(), dialog_);
  ui_.set_caption("shop_profit_value", figures.get_daily_market_income(), dialog_);
  ui_.set_caption("likes_count", figures.get_likes_rating(), dialog_);
  ui_.set_caption("star_count", get_owner_level(), dialog_);
}

void ui_statistics::on_rename_button_action() {
  // On a foreign farm the tap does nothing.
  if (is_own_farm()) ui_.show_dialog("ui_name_your_farm.mod", name_your_farm_params{});
}

bool ui_statistics::is_own_farm() const {
  return services_.native().owner_id() == services_.native().user_id();
}

std::string ui_statistics::get_farm_owner_name() const {
  if (!is_own_farm()) return get_friend_name(services_.native().owner_id());
  const auto profile = services_.networks().get_user_profile();
  return profile ? profile->full_name : "unknown_user";
}

// A bot, or a friend with an empty full name, gets its name from get_bot_name. Without a cached
// record only the player's own id can still be named, through the network profile.
std::string ui_statistics::get_friend_name(std::string_view user_id) const {
  if (const friend_record* known = cached_friend(user_id)) {
    const bool has_own_name = !known->is_bot && !known->full_name.empty();
    return has_own_name ? known->full_name : services_.friends().get_bot_name(user_id);
  }
  const auto profile = services_.networks().get_user_profile();
  if (profile && user_id == services_.native().user_id()) return profile->full_name;
  return "unknown_user";
}

int ui_statistics::get_owner_level() const {
  if (is_own_farm()) return services_.native().level();
  const friend_record* owner = cached_friend(services_.native().owner_id());
  // An owner without a usable record counts as level 1.
  return owner ? owner->level : 1;
}

const friend_record* ui_statistics::cached_friend(std::string_view user_id) const {
  const friend_record* record = friends_.get_real_friend_info(user_id);
  return record && record->is_in_game ? record : nullptr;
}

}  // namespace brek
