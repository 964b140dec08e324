/*
 * Names the farm on view in the dialog's header and sets up the two buttons that lead to the
 * neighbouring markets. A rebuild finds the current farm's position in the ring, asks
 * neighbours_in_ring for the targets and fills a button for each target that exists. A tap first
 * passes the host's check, then switches the farm and tells the host through a hook. The friends
 * must be cached before a rebuild, because positions and count come from that cache.
 */
#include "trade/market/market_navigation.h"

#include "core/widget_part.h"
#include "engine/concat.h"
#include "engine/game_state.h"
#include "engine/market.h"
#include "engine/networks.h"
#include "engine/quests.h"
#include "engine/strings.h"
#include "trade/market/market_ring.h"

namespace brek {
namespace {

// A missing profile gives an empty name, which get_farm_name replaces with the placeholder.
std::string own_farm_name(services& services) {
  const auto& networks = services.networks();
  if (networks.current_network() == network_id::facebook_guest) return services.native().farm_name();
  return networks.get_user_profile().value_or(user_profile{}).full_name;
}

std::string owner_name(const friends_service& friends, std::string_view owner_id) {
  // The queried users are asked first, then the friends; an owner found in neither gives an empty
  // name.
  if (const auto user = friends.get_user_by_id(owner_id)) return user->full_name;
  return friends.find_friend(owner_id).value_or(friend_record{}).full_name;
}

}  // namespace

void market_navigation::update_header() const {
  ui_.set_caption("header_lbl", concat(ui_.tr_ru("*BrekMarketTitle"), " ", get_farm_name()), dialog_);
}

std::string market_navigation::get_farm_name() const {
  const auto& native = services_.native();
  auto name =
      native.is_user_xml() ? own_farm_name(services_) : owner_name(services_.friends(), native.owner_id());
  return name.empty() ? services_.strings().load("*BrekFriend", "Player") : name;
}

void market_navigation::rebuild_buttons() {
  // Both buttons are hidden first because create_ref only ever shows one. A side without a target,
  // or a player below the market's level, thus leaves no stale button behind.
  button_of("prev").set_visible(false);
  button_of("next").set_visible(false);
  const auto& native = services_.native();
  if (native.level() < services_.market().min_level()) return;

  if (!native.is_user_xml()) services_.quests_processor().fire_quest_event("tutorial:bye_jill_back_home", 1);
  const auto position = native.is_user_xml() ? home_position : friends_.position_of(native.owner_id());
  // With 3 friends, home leads to 3 and 1, while friend 3 leads to 2 and back home.
  const auto [prev, next] = neighbours_in_ring(position, friends_.count());
  create_ref(prev, "prev");
  create_ref(next, "next");
}

widget& market_navigation::button_of(std::string_view prefix) const {
  return part(dialog_, concat(prefix, "_btn_container"));
}

void market_navigation::create_ref(std::optional<int> position, std::string_view prefix) {
  // An absent position equals no number, so it fails both tests and the button stays hidden.
  if (position == home_position) {
    show_button(prefix, services_.native().user_id(), services_.strings().load("*BrekHomeButton"),
                [this] { load_home_market(); });
  } else if (position) {
    const std::string& id = friends_.id_at(*position);
    // The lambda copies the id although it is a reference here, so the action does not depend on
    // the friends list staying unchanged until the tap.
    show_button(prefix, id, friends_.get_friend_info(id).name, [this, id] { load_friend_market(id); });
  }
}

void market_navigation::show_button(std::string_view prefix, const std::string& user_id,
                                    std::string_view name, callback go) {
  widget& button = button_of(prefix);
  friends_.set_user_info(user_id, button);
  ui_.set_caption(concat(prefix, "_user_name"), name, dialog_);
  // The badge has a name label of its own, hidden here since the name stands in the dialog's
  // label. This must follow set_user_info, which builds the badge and fills that label.
  ui_.show("name_lbl", false, button);
  button.touch().action = [this, &button, go = std::move(go)] {
    if (hooks_.allows_tap(button)) go();
  };
  button.set_visible(true);
}

void market_navigation::load_friend_market(const std::string& user_id) const {
  // The visit is requested before the hook runs, so the host reacts to a move already under way.
  services_.native().visit_friend(user_id);
  dispatch(hooks_.on_leaving_for_friend);
}

void market_navigation::load_home_market() const {
  services_.native().back_home();
  dispatch(hooks_.on_leaving_for_home);
}

}  // namespace brek
