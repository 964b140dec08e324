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
  if (services_.native().is_user_xml()) ui_.show_dialog("ui_name_your_farm.mod", name_your_farm_params{});
}

std::string ui_statistics::get_farm_owner_name() const {
  if (services_.native().is_user_xml()) {
    if (const auto profile = services_.networks().get_user_profile()) return profile->full_name;
  } else if (const friend_record* owner = owner_record()) {
    const bool has_own_name = !owner->is_bot && !owner->full_name.empty();
    return has_own_name ? owner->full_name : services_.friends().get_bot_name(owner->user_id);
  }
  return "unknown_user";
}

int ui_statistics::get_owner_level() const {
  if (services_.native().is_user_xml()) return services_.native().level();
  const friend_record* owner = owner_record();
  return owner ? owner->level : 1;
}

const friend_record* ui_statistics::owner_record() const {
  const friend_record* record = friends_.get_real_friend_info(services_.native().owner_id());
  return record && record->is_in_game ? record : nullptr;
}

}  // namespace brek
